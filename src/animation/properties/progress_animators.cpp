/*
 * Moves progress displays over time in two ways. The handler fills them once along a curve, with
 * `Fill` shared by two animations that finish differently. The toggle climbs and descends in one
 * coroutine, and a repeated push can turn it round through `turn_`.
 */
#include "animation/properties/progress_animators.h"

#include "animation/core/timed_loop.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(RxProgressScriptHandler, RxTogglePopProgress);

// Leaves `busy` set, so each caller must clear it once its own ending is done.
Routine RxProgressScriptHandler::Fill() {
    CheckRegister();
    busy = true;
    state = RxAnimatorState::MovingIn;
    co_await WaitIfPositive(settings.DelayBeforeIn(), Clock::Real);
    SetActiveIfManaged(true);
    co_await TimedLoop(time, FirstStep::Now, [this](float share) {
        ForEachPresent(progresses, [&](ProgressScript& display) { display.OnChanged(curve.Evaluate(share)); });
    });
}

Routine RxProgressScriptHandler::ThisDoAnimate_In() {
    co_await Fill();
    busy = false;
    state = RxAnimatorState::Idle;
}

Routine RxProgressScriptHandler::ThisDoAnimate_InThenOut() {
    co_await Fill();
    co_await WaitIfPositive(settings.delayAfterOut, Clock::Real);
    state = RxAnimatorState::Reset;
    SetActiveIfManaged(false);
    busy = false;
}

void RxTogglePopProgress::Trigger(bool value) {
    // Comes before the base call, which ignores pushes during a run; the running loop picks the
    // flag up when it resumes.
    if (value == currentDirection_) turn_ = false;
    BaseRxToggleAnim::Trigger(value);
}

Routine RxTogglePopProgress::ToggleAnim(bool reversed) {
    progress_ = 0;
    turn_ = false;
    currentDirection_ = reversed;
    UpdateValue(reversed, 0);
    co_await WaitIfPositive(delayStart);

    for (; IsTweening(); co_await NextFrame()) {
        progress_ += (turn_ ? -speed : speed) * Time::Delta();
        if (!turn_ && progress_ >= 1) {
            // Folds the overshoot back: 1.25 becomes 0.75, as if the turn had come exactly at 1.
            progress_ = 1 - Wrap(progress_, 1);
            turn_ = true;
            co_await WaitIfPositive(delayAfterIn);
        }
        if (turn_ && progress_ <= 0) {
            progress_ = 0;
            turn_ = false;
            break;
        }
        UpdateValue(reversed, progress_);
    }
    SetIsTweening(false);
}

}  // namespace Orvik
