#pragma once

#include "core/views/base_framework_view.h"

namespace Engine {
class CameraShaker;
struct CameraShakeInstance;
}  // namespace Engine

namespace Orvik {

/// Jitters its node in game time, when asked to and whenever an animator publishes the global callback 1.
class Shake : public BaseFrameworkView {
public:
    /// The reach in world units, over the share of `duration`.
    Curve curve;
    float duration = 1;
    float delay = 0;

    void StartShaking();

protected:
    void OnKernelLoaded() override;
    void OnDisable() override { ReturnHome(); }

private:
    Routine Jitter();
    void ReturnHome();

    Subscription shake_;
    /// Set while the node is away from it.
    std::optional<Vec3> home_;

    ENGINE_TYPE(Shake, BaseFrameworkView, (curve, duration, delay))
};

ENGINE_ENUM(CameraShakeEnum, NoneShake, Shake1, Shake2, Shake3, ExplostionShake = 10, BossDieStartShake,
            ShakeMiniBossDead, NormalShake);

struct ShakeDescriptor {
    CameraShakeEnum ShakeEnum = CameraShakeEnum::NoneShake;
    Vec3 PositionInfluence{0};
    Vec3 RotationInfluence{0};
    float Magnitude = 2;
    float Roughnes = 4;
    float FadeIn = 1;
    float FadeOut = 1;

    ENGINE_RECORD(ShakeDescriptor,
                  (ShakeEnum, PositionInfluence, RotationInfluence, Magnitude, Roughnes, FadeIn, FadeOut))
};

/// Shakes the camera by named presets.
class CameraShake : public Component {
public:
    Ref<Engine::CameraShaker> CameraShaker;
    /// The last shake started.
    std::shared_ptr<Engine::CameraShakeInstance> CameraShakeInstance;
    std::vector<ShakeDescriptor> ShakeDescriptors;
    CameraShakeEnum CameraShakeEnumTest = CameraShakeEnum::NoneShake;
    /// These have no effect.
    float Amount = 5;
    float Duration = 1;
    float Smooth = 1;
    float DeltaTime = 1;
    float Increase = 0;

    /// The last one to have begun running; null before that.
    static Ref<CameraShake>& Instance();

    /// Does nothing for a preset without a descriptor.
    void ShakeCamera(CameraShakeEnum enumShake);
    void TEstShake() { ShakeCamera(CameraShakeEnumTest); }

protected:
    void OnFirstRun() override;

private:
    std::map<CameraShakeEnum, ShakeDescriptor> shakeDictionary_;

    ENGINE_TYPE(CameraShake, Component,
                (CameraShaker, ShakeDescriptors, CameraShakeEnumTest, Amount, Duration, Smooth, DeltaTime, Increase))
};

}  // namespace Orvik
