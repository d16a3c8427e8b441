/*
 * Turns nodes a little in each frame, or places one on a circle at a progress that the caller
 * gives. The simple scripts add to the Euler angles through `Turn`, while the advanced one
 * multiplies quaternions, where the order of the factors chooses between the world's axes and the
 * node's own.
 */
#include "animation/tweens/rotate_scripts.h"

namespace Orvik {
namespace {

constexpr float kFullTurn = 360;
constexpr float kNominalFrameRate = 60;

void Turn(Node& node, Vec3 degrees) {
    // Kept within one turn, or hours of spinning would cost the angles their precision.
    const Vec3 angles = node.LocalEulerAngles() + degrees;
    node.SetLocalEulerAngles({Wrap(angles.x, kFullTurn), Wrap(angles.y, kFullTurn), Wrap(angles.z, kFullTurn)});
}

}  // namespace

ENGINE_REGISTER(RotateScript, RotateScriptUnscaledTime, RotateScriptAdvanced, RotateZScript) &&
    RegisterMethod<RotateZScript>("Rotate", static_cast<void (RotateZScript::*)(float)>(&RotateZScript::Rotate));

void RotateScript::OnUpdate() {
    if (countdown_ > 0) {
        countdown_ -= Time::Delta();
    } else {
        Turn(GetNode(), rotateVector * Time::Delta());
    }
}

void RotateScriptUnscaledTime::OnUpdate() { Turn(GetNode(), rotateVector * Time::RealDelta()); }

void RotateScriptAdvanced::OnUpdate() {
    Node& node = GetNode();
    // At a multiplier of 1, a frame of 1/30 second gives 2, so a force of 3 turns the node by 6
    // degrees.
    float amount = speedMultiplier * Time::Delta() * kNominalFrameRate;
    if (useCurve) {
        const float phase = TimeFraction(Wrap(Time::Now(), timeCurve), timeCurve);
        amount *= curve.Evaluate(phase);
        if (scale) node.SetLocalScale(Vec3(scaleCurve.Evaluate(phase)));
    }

    const Quat turn = FromEuler(Vec3(xForceDirection, yForceDirection, zForceDirection) * amount);
    if (worldPivote) {
        node.SetRotation(turn * node.Rotation());
    } else {
        node.SetLocalRotation(node.LocalRotation() * turn);
    }
}

void RotateZScript::Rotate(float progress) {
    // The place is worked out from `localPos` afresh, so repeated calls do not add up. A progress
    // of 0.25 turns it by -90 degrees, or by 90 in reverse.
    GetNode().SetLocalPosition(FromEuler({0, 0, (reverse ? kFullTurn : -kFullTurn) * progress}) * localPos);
}

}  // namespace Orvik
