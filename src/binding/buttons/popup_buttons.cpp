/*
 * Carries out the taps that open popups and dialogs or close a dialog. For the popup buttons,
 * `BaseShowPopupButton::OnClick` runs the base click, then the subclass's `ShowPopup`, then closes
 * the dialogs if the settings ask for it. The pack and dialog buttons work directly on the popup
 * or dialog they resolve, and do nothing more when it is absent.
 */
#include "binding/buttons/popup_buttons.h"

#include "economy/offers/popup_pack.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "sdk/analytics/records/screen_logs.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/dialogs/small_dialogs.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_rate_us.h"
#include "ui/popups/popup_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

// Both helpers go through the screen root at each call, so no reference is kept between clicks.
// They dereference without a check: the root and its controllers must exist before a button is
// tapped.
PopupManager& Popups() { return *BaseFrameworkView::ScreenRoot().popupManager; }
DialogController& Dialogs() { return *BaseFrameworkView::ScreenRoot().dialogController; }

}  // namespace

ENGINE_REGISTER(BaseShowPopupButton, ShowPopupButton, ShowPopupButtonByName, ShowPopupScreenButton, ShowPackButton,
                ButtonShowNavigateDialog, CloseDialogButton);
ENGINE_REGISTER_METHODS(BaseShowPopupButton, Invoke);

void BaseShowPopupButton::OnClick() {
    BaseButton::OnClick();
    ShowPopup();
    // Comes after `ShowPopup`, so the dialogs have not yet been closed by this click while the
    // popup is being opened.
    if (whenPopupClose == WhenPopupClose::OpenLastDialog) Dialogs().CloseAll();
}

Ref<BasePopup> ShowPopupButton::ShowPopup() {
    const Ref<BasePopup> popup = ShowStockPopup(popupEnum);
    // Only a rating popup that is really showing is logged as opened; a request that did not bring
    // it up leaves no record.
    if (popup.As<PopupRateUs>() && popup->IsShowing()) PopupRateUs::LogRate(Vostrel::ShowRateAction::open);
    return popup;
}

Ref<BasePopup> ShowPopupButtonByName::ShowPopup() {
    return Popups().ShowPopup(popupClassName, popupLevel, whenPopupClose, parameter);
}

Ref<BasePopup> ShowPopupScreenButton::ShowPopup() {
    // The screen is chosen before the popup is shown, so that it opens on the right one. Without a
    // host this step is skipped and the popup is still requested.
    if (const Ref<PopupScreen> host = Popups().Resolve<PopupScreen>()) host->SetScreen(static_cast<int>(screenEnum));
    return ShowStockPopup(InScreenPopupEnum::PopupScreen);
}

void ShowPackButton::OnClick() {
    BaseButton::OnClick();
    const Ref<PopupPack> popup = Popups().Resolve<PopupPack>();
    if (IsPresent(popup, "there is no PopupPack")) popup->ShowPack(key);
}

void ButtonShowNavigateDialog::OnClick() {
    BaseButton::OnClick();
    const Ref<DialogNavigate> dialog = Dialogs().Resolve<DialogNavigate>();
    if (IsPresent(dialog, "there is no DialogNavigate")) dialog->ShowNavigate(navigate);
}

std::string ButtonShowNavigateDialog::GetName() const {
    // `navigate` is a plain integer whose names belong to the game, so the name comes from the
    // registry and not from `EnumName`.
    return "btn_show_navigate_" + BaseGameControllerExtension::GetName(BuiltInEnumType::NavigateDialogEnum, navigate);
}

void CloseDialogButton::OnClick() {
    BaseButton::OnClick();
    // Nothing waits for the close to end. The empty `Subscribe` is needed because an observable
    // may do no work until someone subscribes.
    Dialogs().CloseCurrentAsObservable(/*deactivate=*/true).Subscribe();
}

}  // namespace Orvik
