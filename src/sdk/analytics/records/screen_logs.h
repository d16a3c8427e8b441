#pragma once

#include "sdk/analytics/records/analytic_log.h"

namespace Vostrel {

ENGINE_ENUM(ShowRateOpenBy, user, auto_);
ENGINE_ENUM(ShowRateAction, open, star_0, rate_now, other_star, star_5, star_4, close);

class VostrelLogScreenView : public EventLog<VostrelLogScreenView, EventNameEnum::screen_view> {
public:
    LogText screen_name;
    std::string screen_class;
    /// Off for an ad, so that the screen from before it can be reported again afterwards.
    bool saveLastScreen = true;

    LogParameters GetParameters() const override;

    static std::string LastScreen();
    static void SetLastScreen(const std::string& name);
    static std::string LastScreenClass();
    static void SetLastScreenClass(const std::string& name);

protected:
    void OnSend(const LogParameters& sent) override;

    ENGINE_RECORD(VostrelLogScreenView, (screen_name, screen_class, saveLastScreen))
};

/// Reports the stored last screen again.
class VostrelLogLastScreenView : public EventLog<VostrelLogLastScreenView, EventNameEnum::screen_view> {
public:
    LogParameters GetParameters() const override;

    static std::string LastScreen() { return VostrelLogScreenView::LastScreen(); }
    static std::string LastScreenClass() { return VostrelLogScreenView::LastScreenClass(); }

protected:
    void OnSend(const LogParameters& sent) override;
};

struct VostrelLogSpentTime : EventLog<VostrelLogSpentTime, EventNameEnum::app_spent_time> {
    LogText placement;
    std::int64_t time_msec = 0;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogSpentTime, (placement, time_msec))
};

struct VostrelLogShowRate : EventLog<VostrelLogShowRate, EventNameEnum::show_rate> {
    /// What each `ShowRateAction` is sent as.
    static constexpr std::array convert = {"open", "0_star", "rate_now", "other_star", "5_star", "4_star", "close"};

    ShowRateOpenBy open_by = ShowRateOpenBy::user;
    ShowRateAction action = ShowRateAction::open;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogShowRate, (open_by, action))
};

struct VostrelLogClickIconShortcut : EventLog<VostrelLogClickIconShortcut, EventNameEnum::click_icon_shortcut> {
    LogText shortcut;

    LogParameters GetParameters() const override { return {{ParameterEnum::shortcut, shortcut}}; }

    ENGINE_RECORD(VostrelLogClickIconShortcut, (shortcut))
};

}  // namespace Vostrel
