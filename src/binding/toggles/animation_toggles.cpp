/*
 * Answers a toggle with movement. One class forwards the value to animators, another runs a
 * replaceable routine per value, and the rotation is such a routine.
 */
#include "binding/toggles/animation_toggles.h"

#include "animation/core/base_rx_animator.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptAnimator, ToggleScriptAnimation, ToggleScriptAnimRotate, ToggleScriptPlaySpine);

void ToggleScriptAnimator::LoadComponent() { animators = GetComponentsInChildren<BaseRxAnimator>(Inactive::Include); }

void ToggleScriptAnimator::OnEnable() {
    if (triggerLastOnEnable1) Trigger(last_);
}

void ToggleScriptAnimator::Trigger(bool value) {
    // The new value is stored even when it is ignored. As `last_` starts false, a first false does
    // nothing under `useLast`.
    if (std::exchange(last_, value) == value && useLast) return;
    ForEachPresent(animators,
                   [value](BaseRxAnimator& animator) { value ? animator.Animator_In() : animator.Animator_Out(); });
}

void ToggleScriptAnimation::Trigger(bool value) {
    // The old routine must end first, or two would drive the same node.
    animation_.Dispose();
    animation_ = StartWorldRoutine(value ? ThisDoAnimate_In() : ThisDoAnimate_Out()).AddTo(*this);
}

Routine ToggleScriptAnimRotate::Turn(Vec3 start, Vec3 end) {
    GetNode().SetEulerAngles(start);
    if (delay > 0) co_await Seconds(delay);
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        const float share = TimeFraction(elapsed, time);
        // Angles are blended as plain numbers, so 0 to 360 makes a full turn.
        GetNode().SetEulerAngles(Lerp(start, end, useCurve ? curve.Evaluate(share) : share));
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1, so the exact end is set here, also when `time` is
    // 0.
    GetNode().SetEulerAngles(end);
}

}  // namespace Orvik
