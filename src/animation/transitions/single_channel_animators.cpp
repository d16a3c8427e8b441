/*
 * Scales a node in with a separate easing for each axis, or turns it to fixed angles with a tween.
 * The scale side notes the node's own scale when it registers and blends between that and the set
 * value in each step, so registration has to come before the first scale is written. The rotation
 * notes no pose and resets to zero angles.
 */
#include "animation/transitions/single_channel_animators.h"

#include "animation/core/timed_loop.h"
#include "engine/tween/tweens.h"

namespace Orvik {

ENGINE_REGISTER(RxAnimatorScaleAdvanced, RxScaleIn, RxRotate);

Vec3 RxAnimatorScaleAdvanced::Eased(float progress) const {
    if (useCurve) return {curveX.Evaluate(progress), curveY.Evaluate(progress), curveZ.Evaluate(progress)};
    return {Evaluate(easeX, progress), Evaluate(easeY, progress), Evaluate(easeZ, progress)};
}

void RxScaleIn::Register() {
    BaseRxAnimator::Register();
    startScale_ = GetNode().LocalScale();
}

void RxScaleIn::ResetAnimation(bool setActive) {
    CheckRegister();
    BaseRxAnimator::ResetAnimation(setActive);
    state = RxAnimatorState::Reset;
    TurnOffStartParticle();
}

Routine RxScaleIn::ThisDoAnimate_In() {
    CheckRegister();
    TriggerStartParticle();
    co_await Seconds(settings.DelayBeforeIn());
    SetActiveIfManaged(true);
    StartInSoundAt(WhenSoundStart::OnStartScale);
    GetNode().SetLocalScale(scaleIn.value);
    co_await TimedLoop(scaleIn.time, FirstStep::NextFrame,
                       [this](float share) { GetNode().SetLocalScale(ScaleAt(share)); });
    StartInSoundAt(WhenSoundStart::OnFinishScale);
}

Vec3 RxScaleIn::ScaleAt(float progress) const {
    // The doubled progress goes up and comes back: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
    // again, so the return retraces the same easing.
    if (yoyo) return glm::mix(startScale_, scaleIn.value, scaleIn.Eased(PingPong(2 * progress, 1)));
    return glm::mix(scaleIn.value, startScale_, scaleIn.Eased(progress));
}

void RxRotate::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    GetNode().SetLocalEulerAngles(Vec3(0));
}

Routine RxRotate::ThisDoAnimate_In() {
    co_await TurnTo(eulerIn);
    InvokeAfterInAction();
}

Routine RxRotate::TurnTo(AnimationData euler) {
    co_await Tweens::LocalRotate(GetNode(), euler.Vec(), euler.time).SetEase(euler.ease);
}

}  // namespace Orvik
