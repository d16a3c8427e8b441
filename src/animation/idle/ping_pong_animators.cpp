/*
 * Swings a value back and forth between two ends and applies it to a node's position, rotation or
 * scale.
 */
#include "animation/idle/ping_pong_animators.h"

#include "animation/core/timed_loop.h"

namespace Orvik {

ENGINE_REGISTER(BaseRxPingPong, RxPingPongMove, RxPingPongRotate, RxPingPongScale);

void BaseRxPingPong::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    Apply(ValueAt(startT));
}

Vec3 BaseRxPingPong::ValueAt(float share, bool backwards) const {
    const float eased = curve.Evaluate(share);
    return backwards ? Lerp(toValue, fromValue, eased) : Lerp(fromValue, toValue, eased);
}

Routine BaseRxPingPong::ThisDoAnimate_In() {
    CheckRegister();
    TriggerStartParticle();
    state = RxAnimatorState::MovingIn;
    co_await WaitIfPositive(settings.DelayBeforeIn(), Clock::Real);
    StartInSoundAt(WhenSoundStart::OnStartAnim);
    SetActiveIfManaged(true);
    ResetAnim();

    co_await Swing();

    // Lands exactly on the resting value, as the last frame of the swing may stop short of it or
    // never have run.
    Apply(ValueAt(startT));
    TriggerAfterInParticle(settings.DelayBeforeIn() - settings.particleTimeAdjust);
    InvokeCallBack();
    state = RxAnimatorState::Idle;
}

Routine BaseRxPingPong::Swing() {
    const float restTime = duration * startT;
    int count = 0;
    for (float t = restTime; duration > 0; co_await NextFrame()) {
        if (t >= duration) {
            // A slow frame can span several half-swings: with a duration of 0.2, a t of 0.5 adds 2
            // and leaves 0.1.
            count += FloorToInt(t / duration);
            t = Wrap(t, duration);
        }
        // With times at 2 and startT at 0.25, it ends a quarter into the third half-swing, two
        // full ones after its start.
        if (times >= 0 && (count > times || (count == times && t >= restTime))) break;
        Apply(ValueAt(t / duration, count % 2 != 0));
        t += Time::Delta();
    }
}

}  // namespace Orvik
