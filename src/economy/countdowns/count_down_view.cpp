/*
 * Writes the time left until a moment into a label, comparing that moment with the clock at each
 * tick instead of adding ticks up. Both starts of `CountDownView` go through `Aim`, which drops
 * the countdown under way. `SetText` then writes the text and, once nothing is left, ends the
 * timer and runs the completion action. The second class aims at the next midnight anew at each
 * tick, so it has no end.
 */
#include "economy/countdowns/count_down_view.h"

#include "engine/ui/graphics/label.h"
#include "foundation/collections/present_entries.h"
#include "foundation/text/number_text.h"
#include "foundation/timing/component_timers.h"

namespace Orvik {

ENGINE_REGISTER(CountDownView, CountDownToNextDayScript);

namespace {

constexpr float kTickSeconds = 0.3333f;

DateTime NextMidnight() { return DateTime::Today().AddDays(1); }

std::string TimeOfDayText(std::string_view format, TimeSpan span) {
    return SubstituteNumbers(format, {span.Hours(), span.Minutes(), span.Seconds()});
}

}  // namespace

void CountDownView::StartCountDown(DateTime countTo, Action onCompleteAction) {
    Aim(countTo, std::move(onCompleteAction));
    // A past target leaves no timer behind. If its action starts another countdown, `SetText`
    // still returns true, and the new timer is not overwritten here.
    if (!SetText()) disposable_ = Tick(kTickSeconds).AddTo(UntilDisabled());
}

void CountDownView::StartCountDownToNextDay(Action onCompleteAction) {
    Aim(NextMidnight(), std::move(onCompleteAction));
    disposable_ = Tick(1);
}

bool CountDownView::SetText() {
    // A late tick shows zeros instead of a negative time.
    const TimeSpan left = std::max(countTo_ - DateTime::Now(), TimeSpan());
    if (IsPresent(txt, "the countdown has no text")) txt->text = TextOf(left);
    if (left > TimeSpan()) return false;

    // The action may start the next countdown, so this one is put away first.
    disposable_.Dispose();
    // Emptied before the call, since clearing it afterwards would erase the action of a countdown
    // started from inside.
    if (const Action action = std::exchange(action_, nullptr)) action();
    return true;
}

void CountDownView::Aim(DateTime countTo, Action onCompleteAction) {
    countTo_ = countTo;
    action_ = std::move(onCompleteAction);
    disposable_.Dispose();
}

Subscription CountDownView::Tick(float seconds) {
    return Every(seconds, [this] { SetText(); }, Clock::Real);
}

std::string CountDownView::TextOf(TimeSpan left) const {
    switch (countDownType) {
        case CountDownType::hhmmss: return TimeOfDayText(format, left);
        case CountDownType::ddhhmm: return SubstituteNumbers(format, {left.Days(), left.Hours(), left.Minutes()});
        case CountDownType::ddhhmmss:
            if (left.Days() == 0) return TimeOfDayText(formatWithOutDays, left);
            return SubstituteNumbers(format, {left.Days(), left.Hours(), left.Minutes(), left.Seconds()});
    }
    throw std::out_of_range("countDownType");
}

void CountDownToNextDayScript::OnEnable() {
    if (!txtResetIn_) txtResetIn_ = GetComponent<Label>();
    if (!IsPresent(txtResetIn_, "the countdown has no text")) return;
    SetLabelTime();
    update_ = ComponentTimerExtensions::InvokeRepeating(*this, [this] { SetLabelTime(); }, 1);
}

void CountDownToNextDayScript::SetLabelTime() {
    // A hidden node ends its own timer here, and `OnEnable` starts a new one.
    if (!GetNode().ActiveInHierarchy()) return update_.Dispose();
    txtResetIn_->text =
        Substitute(format, TimeOfDayText(CountDownView::kClockFormat, NextMidnight() - DateTime::Now()));
}

}  // namespace Orvik
