/*
 * Runs a fraction between 0 and 1 for display. The image kind computes it afresh from a timed
 * loop; the pop kind keeps it in property, moves it by speed each frame and passes it to the
 * progress scripts. There reverse_ holds the direction and isTweening_ keeps the run alive, so
 * DoAction and a reset steer a running pulse through these flags.
 */
#include "animation/channels/fraction_animators.h"

#include "animation/core/timed_loop.h"
#include "engine/ui/graphics/image.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(RxImageFillAnimator, RxAnimatorPopFloatBinding);

void RxImageFillAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimatorInOnly::ResetAnimation(setActive);
    ShowProgress(0);
    state = RxAnimatorState::Reset;
}

Routine RxImageFillAnimator::ThisDoAnimate_In() {
    if (!IsPresent(GetComponent<Image>())) co_return;
    co_await Seconds(delayBefore);
    co_await TimedLoop(fillTime, FirstStep::Now,
                       [this](float share) { ShowProgress(Clamp01(animationCurve.Evaluate(share))); });
    // The curve need not end at 1, so the full value is set outright.
    ShowProgress(1);
    co_await Seconds(delayAfter);
}

void RxImageFillAnimator::ShowProgress(float progress) {
    if (const auto image = GetComponent<Image>()) image->fillAmount = settings.reverse ? 1 - progress : progress;
}

void RxAnimatorPopFloatBinding::Register() {
    BaseRxAnimatorInOnly::Register();
    property.Init();
}

void RxAnimatorPopFloatBinding::ResetAnimation(bool setActive) {
    BaseRxAnimatorInOnly::ResetAnimation(setActive);
    Rest();
}

void RxAnimatorPopFloatBinding::DoAction() {
    reverse_ = false;
    if (!isTweening_) Animator_In();
}

void RxAnimatorPopFloatBinding::OnChanged() {
    ForEachPresent(progressScripts, [this](ProgressScript& display) { display.OnChanged(property.Value()); });
}

void RxAnimatorPopFloatBinding::Rest() {
    // Clearing this also ends the loop in ThisDoAnimate_In at its next check.
    isTweening_ = false;
    reverse_ = false;
    property.Set(0);
    OnChanged();
}

Routine RxAnimatorPopFloatBinding::ThisDoAnimate_In() {
    isTweening_ = true;
    OnChanged();
    co_await Seconds(settings.DelayBeforeIn());
    StartInSound();
    for (reverse_ = false; isTweening_; co_await NextFrame()) {
        property.Set(property.Value() + Time::Delta() * (reverse_ ? -speed : speed));
        if (!reverse_ && property.Value() >= 1) {
            // Turns the overshoot back: 1.02 becomes 0.98.
            property.Set(1 - Wrap(property.Value(), 1));
            reverse_ = true;
            co_await WaitIfPositive(delayAfter);
        }
        // Rest sets and shows an exact 0, however far the last step went below it.
        if (reverse_ && property.Value() <= 0) co_return Rest();
        OnChanged();
    }
}

}  // namespace Orvik
