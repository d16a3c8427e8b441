#pragma once

#include "ui/popups/base_popup.h"

namespace Vostrel {
enum class ShowRateAction : int;
}

namespace Orvik {

/// Asks the player for a rating.
class PopupRateUs : public BasePopup {
public:
    /// The chosen number of stars.
    Reactive<int> star;
    int starOnEnable = 5;

    /// Tells analytics what the player did about the prompt.
    static void LogRate(Vostrel::ShowRateAction action);

    /// The close button runs this and leaves the closing to it. A show forgets it.
    void OverrideClose(Action action) { overrideActionWhenClose_ = std::move(action); }

    void OnShowHandler(WhenPopupClose whenClose) override;
    void HandlerCloseClick() override;
    void CloseHandler() override;

protected:
    void OnEnable() override { star.Set(starOnEnable); }
    void LogClose() override;

private:
    Action overrideActionWhenClose_;

    ENGINE_TYPE(PopupRateUs, BasePopup, (star, starOnEnable))
};

}  // namespace Orvik
