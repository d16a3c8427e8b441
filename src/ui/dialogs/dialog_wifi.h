#pragma once

#include "binding/actions/check_views.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

/// The notice that there is no connection. While it shows, neither the interface nor the game takes input.
class DialogWifi : public BaseDialog {
public:
    void Show() override;

protected:
    void OnDisable() override;

private:
    bool holdsInput_ = false;

    ENGINE_TYPE(DialogWifi, BaseDialog, ())
};

/// Shows the `DialogWifi` when a check finds the device offline, and closes it when the connection is back.
class PopupWifiHandler : public BaseFrameworkViewCheck {
public:
    static constexpr int kOnline = 0;
    static constexpr int kOffline = 1;

    void Check() override;
    /// Acts on one of the two states.
    void LogCustomInt(int value) override;

private:
    void ShowNotice();
    void CloseNotice();

    /// Runs for as long as the notice is up.
    Subscription checkForTurnOff_;

    ENGINE_TYPE(PopupWifiHandler, BaseFrameworkViewCheck, ())
};

}  // namespace Orvik
