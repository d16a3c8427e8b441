/*
 * Animates by switching nodes on and off, with waits between and no tweens. One animator does just
 * that, in real time. The others share an in that also runs particles, sound and callback, and
 * they fill its waiting hook or add an out of their own.
 */
#include "animation/timing/activation_animators.h"

#include "animation/core/timed_loop.h"

namespace Orvik {

ENGINE_REGISTER(RxAnimatorSetActive, BaseRxAnimatorAppear, RxAnimatorActivate, RxAnimatorDoNothing);
ENGINE_REGISTER_METHODS(RxAnimatorActivate, SetActive);

void RxAnimatorSetActive::ResetAnimation(bool /*setActive*/) {
    // Hides the node whatever the caller asked for.
    Deactivate();
    BaseRxAnimator::ResetAnimation(false);
}

Routine RxAnimatorSetActive::ThisDoAnimate_In() {
    co_await RealSeconds(settings.DelayBeforeIn());
    Activate();
}

Routine RxAnimatorSetActive::ThisDoAnimate_Out() {
    co_await RealSeconds(settings.delayAfterOut);
    Deactivate();
}

Routine RxAnimatorSetActive::ThisDoAnimate_InThenOut() {
    Deactivate();
    co_await InAndThenOut();
}

Routine BaseRxAnimatorAppear::ThisDoAnimate_In() {
    CheckRegister();
    TriggerStartParticle();
    state = RxAnimatorState::MovingIn;
    co_await WaitIfPositive(settings.DelayBeforeIn(), Clock::Real);
    // Before the node is shown, so one that was hidden appears in silence.
    StartInSoundAt(WhenSoundStart::OnStartAnim);
    SetActiveIfManaged(true);
    co_await Linger();
    TriggerAfterInParticle(settings.DelayBeforeIn() - settings.particleTimeAdjust);
    InvokeCallBack();
    state = RxAnimatorState::Idle;
}

void RxAnimatorActivate::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    // Comes after the base's reset, so the node ends up hidden even when `setActive` is true.
    Deactivate();
}

Routine RxAnimatorActivate::ThisDoAnimate_Out() {
    if (!hasOut) co_return;
    // With `delay` 1 and `randomRangeAdd` 0.5, the node stays for another 1 to 1.5 seconds.
    co_await Seconds(RandomDelay());
    StartInSoundAt(WhenSoundStart::OnFinishMove);
    Deactivate();
    state = RxAnimatorState::Reset;
}

Routine RxAnimatorDoNothing::ThisDoAnimate_Out() {
    co_await NextFrame();
    SetActiveIfManaged(false);
}

}  // namespace Orvik
