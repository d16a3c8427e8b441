/*
 * Starts animators or sets their state, and tosses the script's own node. A toss places the node,
 * turns it if asked, starts a spin and then a jump to a drawn point, whose completion calls Land.
 * The spin is a routine of its own beside the jump's tween, so landing does not end it.
 */
#include "binding/actions/kinds/motion_actions.h"

#include "animation/core/base_rx_animator.h"
#include "core/pools/pool_item.h"
#include "engine/tween/tweens.h"
#include "foundation/random/random_draws.h"

namespace Orvik {

ENGINE_REGISTER(ActionScriptStartRx, ActionScriptToggleRxResetSetAtIn, ActionScriptSwayoJump);

void ActionScriptStartRx::DoAction() {
    BaseActionScript::DoAction();
    ForEachPresent(moveIns, &BaseRxAnimator::Animator_In);
    ForEachPresent(moveOuts, &BaseRxAnimator::Animator_Out);
}

void ActionScriptToggleRxResetSetAtIn::StartAction(bool value) {
    ForEachPresent(anims, [value](BaseRxAnimator& anim) { value ? anim.SetAtIn(false) : anim.ResetAnimation(false); });
}

void ActionScriptSwayoJump::OnEnable() {
    BaseActionScript::OnEnable();
    if (startOnEnable) StartAction();
}

// Ends a jump that is still under way, which could otherwise go on moving the node after the
// script is disabled.
void ActionScriptSwayoJump::OnDisable() { Tweens::Kill(GetNode()); }

void ActionScriptSwayoJump::DoAction() {
    BaseActionScript::DoAction();
    // The node is placed before Jump is called, because the jump leaves from wherever the node
    // then is.
    GetNode().SetLocalPosition(StartPosition());
    if (setRotation) GetNode().SetLocalEulerAngles(OrvikExtensions::Random(eulerFrom, eulerTo));
    if (rotate) {
        // An earlier spin has to end first, or the two would add up: two spins of 90 degrees a
        // second would turn the node at 180.
        StopAllRoutines();
        StartRoutine(Spin(OrvikExtensions::Random(rotateFrom, rotateAfter)));
    }
    Jump();
}

Vec3 ActionScriptSwayoJump::StartPosition() const {
    switch (resetFrom) {
        case ResetType::None: return GetNode().LocalPosition();
        case ResetType::Reset: return OrvikExtensions::Random(fromFrom, fromTo);
        // From (5, 0, 0) a drawn (1, 2, 0) starts the toss at (6, 2, 0). A later start adds to
        // wherever the node is by then.
        case ResetType::Add: return GetNode().LocalPosition() + OrvikExtensions::Random(fromFrom, fromTo);
    }
    // Each named value returns above, so only a value outside the enum gets here.
    throw std::out_of_range("resetFrom");
}

Routine ActionScriptSwayoJump::Spin(Vec3 rate) {
    for (;;) {
        co_await NextFrame();
        // Scaled by the frame's time, so the speed does not depend on the frame rate: 90 degrees a
        // second over 0.02 seconds adds 1.8 degrees.
        GetNode().SetLocalEulerAngles(GetNode().LocalEulerAngles() + rate * Time::Delta());
    }
}

void ActionScriptSwayoJump::Jump() {
    const Vec3 to = OrvikExtensions::Random(targetFrom, targetTo);
    const float height = OrvikExtensions::GetRandom(force);
    const float seconds = OrvikExtensions::GetRandom(duration);
    Tweens::LocalJump(GetNode(), to, height, seconds, static_cast<Tweens::Snap>(snap))
        .SetEase(useCurve, curve, Ease::Linear)
        .OnComplete(WhileAlive([this] { Land(); }));
}

void ActionScriptSwayoJump::Land() {
    // The item goes back before the follow-up actions start, so they cannot count on it still
    // being in use.
    if (returnOnFinish) returnOnFinish->Return();
    BaseActionScriptListExtensions::StartAction(onFinishScript);
}

}  // namespace Orvik
