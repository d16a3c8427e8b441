#pragma once

#include "core/views/base_framework_view.h"

namespace Engine {
class Label;
}

namespace Orvik {

/// Shows the time left until a moment of the wall clock, also while game time stands still.
class CountDownView : public BaseFrameworkView {
public:
    ENGINE_NESTED_ENUM(CountDownType, hhmmss, ddhhmm, ddhhmmss);

    static constexpr char kClockFormat[] = "{0:D2}:{1:D2}:{2:D2}";

    Ref<Label> txt;
    CountDownType countDownType = CountDownType::hhmmss;
    std::string format = kClockFormat;
    /// For `ddhhmmss` within the last day.
    std::string formatWithOutDays = kClockFormat;

    /// Replaces the countdown under way, and stops when the view is disabled. A past target ends inside the call.
    void StartCountDown(DateTime countTo, Action onCompleteAction = {});
    /// This one writes its first text after a second, and runs on while the view is disabled.
    void StartCountDownToNextDay(Action onCompleteAction = {});
    /// True when the countdown has ended.
    bool SetText();

private:
    void Aim(DateTime countTo, Action onCompleteAction);
    Subscription Tick(float seconds);
    std::string TextOf(TimeSpan left) const;

    Action action_;
    Subscription disposable_;
    DateTime countTo_;

    ENGINE_TYPE(CountDownView, BaseFrameworkView, (txt, countDownType, format, formatWithOutDays))
};

/// Shows the time left until midnight.
class CountDownToNextDayScript : public Component {
public:
    std::string format = "{0}";

    void SetLabelTime();

protected:
    void OnEnable() override;

private:
    /// When not set, the label of this node.
    Ref<Label> txtResetIn_;
    Subscription update_;

    ENGINE_TYPE(CountDownToNextDayScript, Component, (format, txtResetIn_))
};

}  // namespace Orvik
