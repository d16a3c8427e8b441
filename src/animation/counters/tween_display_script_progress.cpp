/*
 * Counts by frame time in fractional steps and shows the value as a share of the last milestone.
 * `DoAdd` gathers amounts in `add_`, and a single `CountPending` routine drains them, so what is
 * added meanwhile lengthens the run. `FinishCount` then settles the display on the true value,
 * claims at most one milestone and reports the end. `SetTo` stops both the count and a replay and
 * drops what was pending.
 */
#include "animation/counters/tween_display_script_progress.h"

#include "animation/core/timed_loop.h"
#include "core/audio/audio_manager.h"
#include "foundation/timing/value_streams.h"
#include "ui/progress/progress_script.h"

namespace Orvik {
namespace {

constexpr float kLeastVelocity = 0.01f;

}  // namespace

ENGINE_REGISTER(TweenDisplayScriptProgress);

void TweenDisplayScriptProgress::OnFirstRun() {
    if (!counting_.IsActive()) OrvikExtensions::OnChanged(toggleOnTweens, false);
}

void TweenDisplayScriptProgress::SetDisplayValue(int value) {
    FillTo(value);
    ProgressInt(value);
}

void TweenDisplayScriptProgress::SetTo(int value) {
    // Read before the disposal, so that the toggles are turned off only if a count was there to
    // turn them on.
    const bool wasCounting = counting_.IsActive();
    counting_.Dispose();
    replay_.Dispose();
    add_ = 0;
    if (wasCounting) OrvikExtensions::OnChanged(toggleOnTweens, false);

    TweenDisplayScript::SetTo(value);
    Fill(SafeDivide<float>(value, TargetValue()));
    ProgressInt(displayValue);
}

float TweenDisplayScriptProgress::DoAdd(int value) {
    // For a counter with milestones of its own this passes through `SetTo`, so the count starts
    // afresh from the true value.
    CheckKernelLoaded();
    if (value < 0 && instantSub) {
        SetTo(trueValue + value);
        return 0;
    }
    add_ += value;
    trueValue += value;
    if (!counting_.IsActive()) counting_ = StartFrameRoutine(CountPending()).AddTo(UntilDisabled());
    return 0;
}

Routine TweenDisplayScriptProgress::CountPending() {
    sinceSound_ = 0;
    OrvikExtensions::OnChanged(toggleOnTweens, true);
    OrvikExtensions::OnChanged(onTweenAnimComplete, false);
    co_await TimedLoop(delay, FirstStep::Now, [this](float) { StepSound(); });

    // Keeps the fraction that `displayValue` loses. At speed 10 and frames of 0.02 seconds a step
    // is 0.2, so the whole number moves about every fifth frame.
    float shown = displayValue;
    ReportValue();
    const float gain = velocity > kLeastVelocity ? velocity : 0;
    // A count that could never arrive goes straight to its end.
    for (float rate = speed; add_ > 0 && (rate > 0 || gain > 0); co_await NextFrame()) {
        // Limited to what is left, so that counting up does not overshoot.
        const float step = std::min(Time::Delta() * rate, add_);
        rate += gain * Time::Delta();
        add_ -= step;
        const int before = displayValue;
        ShowPartway(shown += step);
        if (displayValue != before) ReportValue();
    }
    // Reached with a negative rest, which needs `instantSub` off. The last step may go past the
    // end, and `FinishCount` sets the exact value.
    for (; add_ < 0 && speed > 0; co_await NextFrame()) {
        const float step = Time::Delta() * speed;
        add_ += step;
        ShowPartway(shown -= step);
    }
    FinishCount();
}

void TweenDisplayScriptProgress::ShowPartway(float value) {
    StepSound();
    displayValue = ToInt(value);
    FillTo(value);
    ProgressInt(displayValue);
}

void TweenDisplayScriptProgress::FinishCount() {
    // First, so that whatever a milestone adds starts a count of its own.
    counting_ = {};
    add_ = 0;
    // The sum of the steps may fall a hair short of the last whole number.
    if (std::exchange(displayValue, trueValue) != trueValue) ReportValue();
    SetDisplayValue(displayValue);
    CheckFinishTarget();
    OrvikExtensions::OnChanged(onTweenAnimComplete, true);
    OrvikExtensions::OnChanged(toggleOnTweens, false);
    ReportCompletion();
}

void TweenDisplayScriptProgress::StepSound() {
    sinceSound_ += Time::Delta();
    if (scoreSound == 0 || sinceSound_ <= intervalSound / 1000.0f) return;
    sinceSound_ = 0;
    AudioManager().Play(scoreSound);
}

void TweenDisplayScriptProgress::ResetValue(int value) {
    SetTo(0);
    replay_ = MyIEnumeratorExtensions::IoValue(0.0f, value, speed, [this](float shown) { FillTo(shown); })
                  .Subscribe()
                  .AddTo(UntilDisabled());
}

void TweenDisplayScriptProgress::ResetValue2(int value) {
    SetTo(0);
    const auto show = [this, value](float share) { FillTo(share * value); };
    // `TimedLoop` takes no step for 0 seconds, so the closing `show(1)` is what fills the bars
    // when `time` is 0.
    replay_ = StartFrameRoutine(TimedLoop(time, FirstStep::Now, show), [show] { show(1); }).AddTo(*this);
}

void TweenDisplayScriptProgress::ResetValue3(int value) {
    SetTo(0);
    DoAdd(value);
}

// Without a milestone above 0 the bars are full, which also avoids dividing by 0; 15 of 60 gives
// 0.25.
void TweenDisplayScriptProgress::FillTo(float value) { Fill(TargetValue() > 0 ? value / TargetValue() : 1); }

void TweenDisplayScriptProgress::Fill(float fraction) {
    ForEachPresent(progresses, [fraction](ProgressScript& bar) { bar.OnChanged(fraction); });
}

}  // namespace Orvik
