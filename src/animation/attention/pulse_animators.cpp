/*
 * Plays scale pulses: a kind's in marks itself busy, rewinds and lets Swell follow the curve frame
 * by frame. The elapsed time t_ is a member and not a local of Swell, so that code outside the
 * routine can set a running pulse back. Busy keeps a second run from starting, and a stop or a
 * disabling clears it.
 */
#include "animation/attention/pulse_animators.h"

#include "animation/core/timed_loop.h"

namespace Orvik {

ENGINE_REGISTER(BaseRxScalePulse, RxPop::Loop, RxPop, RxHit);

void BaseRxScalePulse::Animator_In() {
    if (!busy) BaseRxAnimatorInOnly::Animator_In();
}

void BaseRxScalePulse::StopAnim() {
    BaseRxAnimatorInOnly::StopAnim();
    SetPulsing(false);
}

void BaseRxScalePulse::OnDisable() {
    SetPulsing(false);
    GetNode().SetLocalScale(scaleFrom);
}

void BaseRxScalePulse::SetPulsing(bool pulsing) {
    busy = pulsing;
    state = pulsing ? RxAnimatorState::MovingIn : RxAnimatorState::Reset;
}

void BaseRxScalePulse::Rewind() {
    t_ = 0;
    GetNode().SetLocalScale(scaleFrom);
}

Routine BaseRxScalePulse::Swell() {
    while (t_ < duration) {
        t_ += Time::Delta();
        GetNode().SetLocalScale(Lerp(scaleFrom, scaleTo, curve.Evaluate(t_ / duration)));
        co_await NextFrame();
    }
}

Routine RxPop::ThisDoAnimate_In() {
    SetPulsing(true);
    TriggerStartParticle();
    co_await RealSeconds(settings.DelayBeforeIn());
    StartInSoundAt(WhenSoundStart::OnStartAnim);
    SetActiveIfManaged(true);
    do {
        Rewind();
        co_await WaitIfPositive(settings.DelayBeforeIn());
        co_await Swell();
        co_await WaitIfPositive(settings.delayAfterOut);
        SetActiveIfManaged(false);
        // Busy ends before the random pause, so an in that comes during the pause is let through.
        SetPulsing(false);
        if (loop.active) co_await Seconds(Random::Range(loop.delayLoopRandomFrom, loop.delayLoopRandomTo));
    } while (loop.active);
}

void RxHit::Animator_In() {
    // Sends a running Swell back to its start; the base call below then does nothing, as that
    // pulse is still busy.
    t_ = 0;
    if (GetNode().ActiveInHierarchy()) TriggerStartParticle();
    StartInSoundAt(WhenSoundStart::OnStartAnim);
    BaseRxScalePulse::Animator_In();
}

Routine RxHit::ThisDoAnimate_In() {
    SetPulsing(true);
    Rewind();
    co_await Swell();
    SetPulsing(false);
}

}  // namespace Orvik
