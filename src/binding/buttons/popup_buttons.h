/*
 * Separates the fixed course of a popup tap from the one step that varies. `BaseShowPopupButton`
 * owns the click and takes the popup settings from `StockPopupRequest`, while its subclasses
 * decide in `ShowPopup` what is shown. The pack, navigate and close buttons derive straight from
 * `BaseButton` and override `OnClick` instead, so those settings do not exist for them.
 */
#pragma once

#include "binding/buttons/base_button.h"
#include "ui/popups/stock_popup_request.h"
#include "ui/screens/screen_enums.h"

/// Buttons that open a popup, or open or close a dialog.

namespace Orvik {

class BaseShowPopupButton : public BaseButton, public StockPopupRequest {
public:
    void OnClick() override;
    // Calling this directly skips the base click and the closing of the dialogs that `OnClick`
    // adds around it. The result may be null.
    virtual Ref<BasePopup> ShowPopup() = 0;
    // Does all that a tap does, including a subclass's override of `OnClick`, for callers that
    // have no tap.
    void Invoke() { OnClick(); }

    // The listed fields come from `StockPopupRequest`, but the engine base named here is
    // `BaseButton`, so they have to be listed in this class.
    ENGINE_TYPE(BaseShowPopupButton, BaseButton, (showPopupNext, popupLevel, whenPopupClose, parameter))
};

class ShowPopupButton : public BaseShowPopupButton {
public:
    InScreenPopupEnum popupEnum = InScreenPopupEnum::Pause;

    Ref<BasePopup> ShowPopup() override;
    std::string GetName() const override { return "btn_show_popup_" + EnumName(popupEnum); }

    ENGINE_TYPE(ShowPopupButton, BaseShowPopupButton, (popupEnum))
};

/// Always on `popupLevel`.
class ShowPopupButtonByName : public BaseShowPopupButton {
public:
    // Handed to the popup manager as it stands, and also part of the button's name.
    std::string popupClassName;

    Ref<BasePopup> ShowPopup() override;
    std::string GetName() const override { return "btn_show_popup_" + popupClassName; }

    ENGINE_TYPE(ShowPopupButtonByName, BaseShowPopupButton, (popupClassName))
};

/// Shows a screen inside the `PopupScreen`.
class ShowPopupScreenButton : public BaseShowPopupButton {
public:
    // Passed to the `PopupScreen` as its integer value, before the popup is shown.
    ScreenEnum screenEnum = ScreenEnum::Home;

    Ref<BasePopup> ShowPopup() override;
    std::string GetName() const override { return "btn_show_popup_PopupScreen"; }

    ENGINE_TYPE(ShowPopupScreenButton, BaseShowPopupButton, (screenEnum))
};

// Leaves the showing to the `PopupPack` itself, so there is no layer or closing rule to set here.
class ShowPackButton : public BaseButton {
public:
    /// The shop's key of the pack.
    int key = 0;

    void OnClick() override;

    ENGINE_TYPE(ShowPackButton, BaseButton, (key))
};

class ButtonShowNavigateDialog : public BaseButton {
public:
    /// A key of the game's `NavigateDialogEnum`.
    int navigate = 0;

    void OnClick() override;
    std::string GetName() const override;

    ENGINE_TYPE(ButtonShowNavigateDialog, BaseButton, (navigate))
};

// Needs no setting, since it acts on whichever dialog is current at the tap.
class CloseDialogButton : public BaseButton {
public:
    void OnClick() override;
    std::string GetName() const override { return "close_dialog"; }

    ENGINE_TYPE(CloseDialogButton, BaseButton, ())
};

}  // namespace Orvik
