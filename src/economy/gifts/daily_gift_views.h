#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"

namespace Engine {
class Button;
}

namespace Orvik {

class RewardView;

/// One day of the check-in calendar.
class CalendarDayView : public BaseFrameworkView {
public:
    Ref<RewardView> rewardView;
    /// Pushed the day's index, from 0.
    Ref<IndexBindingScriptBase> title;
    Ref<Button> button;

    void Setup(const Product& product, int index, int max);
    /// True when the calendar stands on this day.
    bool UpdateStatus(int max);
    /// Today's gift is this day's.
    virtual bool IsCurrent() const = 0;
    /// The highlight of the gift that is taken next.
    virtual void SetBorder(bool hasBorder) = 0;

protected:
    /// The day whose gift repeats once the calendar has run out.
    virtual int RepeatedDay(int max) const = 0;
    virtual void ShowStatus(bool isTaken, bool isCurrent) = 0;

private:
    int index_ = 0;

    ENGINE_TYPE(CalendarDayView, BaseFrameworkView, (rewardView, title, button))
};

class DailyGiftItemView : public CalendarDayView {
public:
    Toggles currents;
    Toggles takens;
    Toggles borders;

    bool IsCurrent() const override { return isCurrent_; }
    void SetBorder(bool hasBorder) override { OrvikExtensions::OnChanged(borders, hasBorder); }

protected:
    int RepeatedDay(int max) const override { return max - 1; }
    void ShowStatus(bool isTaken, bool isCurrent) override;

private:
    bool isCurrent_ = false;

    ENGINE_TYPE(DailyGiftItemView, CalendarDayView, (currents, takens, borders))
};

/// The older kind, for a calendar of five days.
class BaseDailyGiftItemView : public CalendarDayView {
public:
    Ref<ToggleScript> current;
    Ref<ToggleScript> taken;
    Ref<ToggleScript> border;

    bool IsCurrent() const override { return current && current->CurrentValue(); }
    void SetBorder(bool hasBorder) override;

protected:
    int RepeatedDay(int /*max*/) const override { return kDays - 1; }
    void ShowStatus(bool isTaken, bool isCurrent) override;

private:
    static constexpr int kDays = 5;

    ENGINE_TYPE(BaseDailyGiftItemView, CalendarDayView, (current, taken, border))
};

}  // namespace Orvik
