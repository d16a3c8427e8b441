/*
 * Decides what happens when the player cannot pay. `NotAffordableHandler` is the way in: it may
 * ask the player first, and then `React` carries out the one reaction chosen in the settings. That
 * can be opening a popup, running an action, pressing a button, calling a script, following a link
 * or leaving the dialog to the game controller.
 */
#include "economy/shop/views/base_exchange_view.h"

#include "binding/actions/base_action_script.h"
#include "binding/buttons/base_button.h"
#include "economy/shop/popups/popup_shop.h"
#include "economy/videos/ads_item_view.h"
#include "game/flow/base_game_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(QuantityHandlerScriptBase, BaseExchangeView);

void BaseExchangeView::NotAffordableHandler(Quantity quantity) {
    if (!showMessagePopupBeforeNotAffordableAction) return React(quantity);

    const std::string question = notAffordableMessagePopupContent.empty()
                                     ? BaseGameController().NotEnoughMessage(quantity)
                                     : notAffordableMessagePopupContent;
    // Only a yes leads to the reaction, and only while this view still exists; a no does nothing.
    ScreenRoot().dialogController->ShowMessage(question, WhileAlive([this, quantity] { React(quantity); }), [] {});
}

void BaseExchangeView::React(Quantity quantity) {
    using enum NotAffordableHandlerEnum;
    // The link is copied into the function, so a dialog can follow it later without touching this
    // view.
    const auto followLink = [link = actionLink] { ScreenRoot().InvokeActionLink(link); };
    switch (whenNotAffordable) {
        case None: return;
        case OpenShopPopup: return OpenShop(/*onNextLayer=*/false);
        case OpenShopAndInvokeAction:
        case OpenShopNextAndInvokeAction:
            // The action is optional here and the shop opens either way, while `InvokeAction`
            // below expects one to be set.
            if (whenNotAffordableAction) whenNotAffordableAction->StartAction();
            return OpenShop(whenNotAffordable == OpenShopNextAndInvokeAction);
        case OpenAdsItemPopup: return OpenAdsItem();
        case InvokeAction:
            if (IsPresent(whenNotAffordableAction)) whenNotAffordableAction->StartAction();
            return;
        case InvokeButton:
            if (IsPresent(whenNotAffordableInvokeButton)) whenNotAffordableInvokeButton->TriggerOnClick();
            return;
        case QuantityHandlerScript:
            if (IsPresent(quantityHandler)) quantityHandler->Handler(quantity);
            return;
        case InvokeActionLink: return followLink();
        case ShowNotEnoughDialogThenOpenShop: return BaseGameController().HandlerShowNotEnough(quantity);
        case ShowNotEnoughDialogThenInvokeActionLink:
            return BaseGameController().HandlerShowNotEnough(quantity, followLink);
        case ShowNotEnoughDialogOnly: return BaseGameController().HandlerShowNotEnoughMessageOnly(quantity);
    }
    // Each named value returns above, so only a number outside the enumeration gets here, for
    // instance from damaged settings.
    throw std::out_of_range("whenNotAffordable");
}

void BaseExchangeView::OpenShop(bool onNextLayer) const {
    PopupManager& popups = *ScreenRoot().popupManager;
    const Ref<PopupShop> shop =
        onNextLayer ? popups.ShowPopupNext<PopupShop>(whenCloseShop) : popups.ShowPopup<PopupShop>(-1, whenCloseShop);
    // The popup can exist and still not have been shown; the dialogs are then left open, so the
    // player does not lose them for nothing.
    if (!IsPresent(shop, "there is no PopupShop") || !shop->IsShowing()) return;
    if (whenCloseShop == WhenPopupClose::OpenLastDialog) ScreenRoot().dialogController->CloseAll();
}

void BaseExchangeView::OpenAdsItem() const {
    const auto popup = ScreenRoot().popupManager->ShowPopupNext<PopupAdsItem>();
    if (IsPresent(popup, "there is no PopupAdsItem")) popup->SetData(adsItemNotEnough);
}

}  // namespace Orvik
