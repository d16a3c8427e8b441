/*
 * Throws a piece from a given place with random first speeds, then moves it each frame until it
 * has fallen to `returnY`.
 */
#include "game/rings/effects/jump_script.h"

#include "binding/core/index_binding_script.h"
#include "foundation/collections/present_entries.h"

namespace Brannoc {

ENGINE_REGISTER(JumpScript);

void JumpScript::SetColorThenJump(int color, Vec3 position) {
    GetNode().SetPosition(position);
    velocity = Random::Range(jumpForceY.x, jumpForceY.y);
    velocityX = Random::Range(jumpForceX.x, jumpForceX.y);
    if (IsPresent(rotateTransform)) rotateTransform->SetEulerAngles(Vec3(0));
    if (IsPresent(action)) action->OnChanged(color);
    // Two routines at once would both move the node, so the earlier jump ends first.
    jump_.Dispose();
    jump_ = StartRoutine(JumpCoroutine());
}

Routine JumpScript::JumpCoroutine() {
    Node& node = GetNode();
    while (node.Position().y > returnY) {
        // The node's own rotation turns the direction of the whole jump, fall included.
        node.SetPosition(node.Position() + node.Rotation() * Vec3(velocityX, velocity, 0) * Time::Delta());
        if (rotateTransform)
            rotateTransform->SetLocalEulerAngles(rotateTransform->LocalEulerAngles() + Vec3(0, 0, rotate));
        // With the default values, the upward speed drops by 9.81 * 5 = 49.05 a second.
        velocity += gravity * gravityScale * Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace Brannoc
