/*
 * Turns nodes at once, gradually or in steps. ObservableRotate3D works out a target from quarter
 * turns or from a position, then either writes it directly or hands it to TurnTo, whose routine
 * follows the curve and ends on the target. The smooth and snap scripts add to the local angles in
 * real time, so they keep going while game time is stopped.
 */
#include "ui/behaviours/rotators.h"

#include <glm/ext/quaternion_geometric.hpp>

#include "foundation/maths/vector_helpers.h"

namespace Orvik {

ENGINE_REGISTER(ObservableRotate3D, RotateScriptSmooth, RotateScriptSnap, FixRotationScript);
ENGINE_REGISTER_METHODS(ObservableRotate3D, Rotate, SetTarget, RotateToTarget) &&
    RegisterMethod<ObservableRotate3D>("Set", static_cast<void (ObservableRotate3D::*)(int)>(&ObservableRotate3D::Set));

namespace {

float DegreesBetween(Quat a, Quat b) {
    constexpr float kAlike = 0.999999f;
    // A quaternion and its negative are the same rotation, so the sign is dropped and the shorter
    // way is measured, at most 180 degrees.
    const float cosine = std::abs(glm::dot(a, b));
    // Rounding can lift the cosine above 1, where acos gives NaN, so nearly equal rotations count
    // as 0 degrees apart. A cosine of 0.7071 gives twice 45, or 90 degrees.
    return cosine > kAlike ? 0 : 2 * std::acos(cosine) * kRadToDeg;
}

}  // namespace

void ObservableRotate3D::Set(int direction) {
    const auto named = static_cast<PointDirectionBase>(direction);
    Log::Info(EnumName(named));
    Set(named);
}

void ObservableRotate3D::Set(PointDirectionBase direction) {
    GetNode().SetLocalEulerAngles(AnglesOf(static_cast<int>(direction)));
}

void ObservableRotate3D::SetTarget(Vec3 worldPosition) {
    GetNode().SetRotation(OrvikExtensions::GetRotateQuaternionY(GetNode().Position(), worldPosition, rotateAdd));
}

void ObservableRotate3D::Rotate(int direction) { TurnTo(FromEuler(AnglesOf(direction))); }

void ObservableRotate3D::RotateToTarget(Vec3 position) {
    TurnTo(OrvikExtensions::GetRotateQuaternionY(GetNode().LocalPosition(), position, rotateAdd));
}

Vec3 ObservableRotate3D::AnglesOf(int direction) const {
    constexpr float kQuarterTurn = 90;
    // With rotateAdd at 10, direction 3 gives 10 + 270 = 280 degrees.
    return {0, rotateAdd + kQuarterTurn * static_cast<float>(direction), 0};
}

void ObservableRotate3D::TurnTo(Quat target) {
    // The earlier turn has to end first, or both routines would write the rotation every frame.
    turn_.Dispose();
    turn_ = StartFrameRoutine(Turn(GetNode().Rotation(), target));
}

Routine ObservableRotate3D::Turn(Quat from, Quat to) {
    // A turn of 90 degrees at a speed of 45 lasts 2 seconds.
    const float duration = SafeDivide(DegreesBetween(from, to), rotateSpeed);
    // A duration of 0 skips the loop, and with it the division by the duration.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        GetNode().SetRotation(Slerp(from, to, curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    // The last step falls short of the full duration, and the curve need not end at 1, so the
    // exact target is written here.
    GetNode().SetRotation(to);
}

void RotateScriptSmooth::OnUpdate() {
    // Left to grow, the angles would at last be too coarse for a frame's step.
    const Vec3 angles = GetNode().LocalEulerAngles() + rotateVector * Time::RealDelta();
    // The remainder keeps its sign: 370 becomes 10 and -370 becomes -10, which are the same
    // orientations.
    GetNode().SetLocalEulerAngles(
        {std::fmod(angles.x, 360.0f), std::fmod(angles.y, 360.0f), std::fmod(angles.z, 360.0f)});
}

Routine RotateScriptSnap::Tick() {
    for (;;) {
        // The wait comes first, so enabling alone does not move the node. At -45 degrees, eight
        // ticks make a full round.
        co_await RealSeconds(time);
        GetNode().SetLocalEulerAngles(GetNode().LocalEulerAngles() + Vec3(0, 0, angle));
    }
}

}  // namespace Orvik
