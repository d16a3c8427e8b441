/*
 * Jitters a node around its resting position, and starts preset shakes on a camera shaker. A
 * published callback or a direct StartShaking replaces the running Jitter, which notes the resting
 * position in home_ once its delay is over. ReturnHome gives that position back at the end, on a
 * restart and on disable. CameraShake builds its lookup from the descriptors on its first run, so
 * ShakeCamera finds no preset before then.
 */
#include "animation/effects/shakes.h"

#include "animation/core/timed_loop.h"
#include "core/events/subject_controller.h"
#include "engine/animation/camera_shaker.h"
#include "foundation/collections/present_entries.h"
#include "foundation/grid/point_parameter.h"
#include "foundation/random/random_draws.h"

namespace Orvik {
namespace {

constexpr int kShakeCallBack = 1;

// Draws from the surrounding cube until a point lies in the sphere: (0.9, 0.9, 0) has a squared
// length of 1.62 and is drawn again.
Vec3 InsideUnitSphere() {
    while (true) {
        const Vec3 point = OrvikExtensions::Random(Vec3(-1), Vec3(1));
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

ENGINE_REGISTER(Shake, ShakeDescriptor, CameraShake);
ENGINE_REGISTER_METHODS(Shake, StartShaking);
ENGINE_REGISTER_METHODS(CameraShake, ShakeCamera, TEstShake);

void Shake::OnKernelLoaded() {
    SubjectController::OnPointParameterCallBack()
        .Where([](const PointParameter& callBack) {
            return callBack.enumType == BuiltInEnumType::GlobalCallBackEnum && callBack.enumValue == kShakeCallBack;
        })
        .Subscribe([this] { StartShaking(); })
        .AddTo(*this);
}

void Shake::StartShaking() {
    if (!GetNode().ActiveInHierarchy()) return;
    shake_.Dispose();
    // This must come before the new Jitter reads the position, or a jittered offset would become
    // the new home.
    ReturnHome();
    shake_ = StartRoutine(Jitter());
}

Routine Shake::Jitter() {
    co_await WaitIfPositive(delay);
    // Read after the delay, so that a move made during the wait is kept.
    home_ = GetNode().Position();
    co_await TimedLoop(duration, FirstStep::Now, [this, home = *home_](float share) {
        GetNode().SetPosition(home + curve.Evaluate(share) * InsideUnitSphere());
    });
    ReturnHome();
}

void Shake::ReturnHome() {
    // Emptying home_ as it is read makes a second call do nothing, so disabling the node after a
    // finished shake does not move it.
    if (const auto home = std::exchange(home_, std::nullopt)) GetNode().SetPosition(*home);
}

Ref<CameraShake>& CameraShake::Instance() {
    struct Current : Ref<CameraShake> {};
    return PerRun<Current>();
}

void CameraShake::OnFirstRun() {
    Instance() = this;
    for (const ShakeDescriptor& descriptor : ShakeDescriptors) {
        if (!shakeDictionary_.emplace(descriptor.ShakeEnum, descriptor).second) {
            throw std::invalid_argument("two shake descriptors have the same key");
        }
    }
}

void CameraShake::ShakeCamera(CameraShakeEnum enumShake) {
    const auto found = shakeDictionary_.find(enumShake);
    if (found == shakeDictionary_.end() || !IsPresent(CameraShaker)) return;
    const ShakeDescriptor& preset = found->second;
    CameraShakeInstance = CameraShaker->ShakeOnce(preset.Magnitude, preset.Roughnes, preset.FadeIn, preset.FadeOut);
    CameraShakeInstance->positionInfluence = preset.PositionInfluence;
    CameraShakeInstance->rotationInfluence = preset.RotationInfluence;
}

}  // namespace Orvik
