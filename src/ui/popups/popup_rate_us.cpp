/*
 * Reports the rating prompt to analytics and lets a caller replace what its close button does, for
 * one show at a time.
 */
#include "ui/popups/popup_rate_us.h"

#include "sdk/analytics/records/screen_logs.h"

namespace Orvik {

ENGINE_REGISTER(PopupRateUs);

void PopupRateUs::LogRate(Vostrel::ShowRateAction action) {
    Vostrel::VostrelLogShowRate record;
    record.open_by = Vostrel::ShowRateOpenBy::user;
    record.action = action;
    record.Post();
}

// A replacement set before the show is lost here, so `OverrideClose` has to follow the show.
void PopupRateUs::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    overrideActionWhenClose_ = nullptr;
}

void PopupRateUs::HandlerCloseClick() {
    // A copy, since the action may close the popup.
    if (const Action action = overrideActionWhenClose_) return action();
    BasePopup::HandlerCloseClick();
}

void PopupRateUs::CloseHandler() {
    BasePopup::CloseHandler();
    overrideActionWhenClose_ = nullptr;
}

// Adds a rating record to the log entry that the base class makes.
void PopupRateUs::LogClose() {
    BasePopup::LogClose();
    LogRate(Vostrel::ShowRateAction::close);
}

}  // namespace Orvik
