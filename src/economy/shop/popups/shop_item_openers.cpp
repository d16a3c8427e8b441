/*
 * Opens popups that sell a single item and tells them which one. The button and the currency
 * handler pass a key to PopupShopItem through SellIn, while the click handler opens a popup by its
 * name and passes the clicked view to its dependency.
 */
#include "economy/shop/popups/shop_item_openers.h"

#include "economy/shop/popups/shop_item_popups.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PopupShopItemShowButton, ShopItemViewHandler_OpenPopup, QuantityShopItemPair,
                QuantityHandlerScriptNotEnoughShopPopup);

namespace {

void SellIn(const Ref<PopupShopItem>& popup, int key) {
    if (IsPresent(popup, "there is no PopupShopItem")) popup->SetShopItem(key);
}

}  // namespace

void PopupShopItemShowButton::OnClick() {
    BaseButton::OnClick();
    SellIn(ScreenRoot().popupManager->ShowPopup<PopupShopItem>(), shopItemKey);
}

void ShopItemViewHandler_OpenPopup::Handler(BaseBaseShopItemView& shopItemView) {
    const Ref<BasePopup> popup = ScreenRoot().popupManager->ShowPopup(popupName);
    if (!IsPresent(popup, "there is no " + popupName)) return;
    const auto part = popup->ResolveDependencyAssignFrom<PopupDependencySetShopItem>();
    // The popup is already open at this point, and stays open when it lacks the part.
    if (IsPresent(part, "the popup has no PopupDependencySetShopItem")) part->SetData(shopItemView);
}

void QuantityHandlerScriptNotEnoughShopPopup::Handler(Quantity currency) {
    const auto pair = std::ranges::find(dict, currency, &QuantityShopItemPair::quantity);
    // A currency without a pair opens nothing. Of several pairs for one currency, the first
    // counts.
    if (pair == dict.end()) return;

    PopupManager& popups = *ScreenRoot().popupManager;
    SellIn(showNext ? popups.ShowPopupNext<PopupShopItem>() : popups.ShowPopup<PopupShopItem>(popupLevel),
           pair->shopItemKey);
}

}  // namespace Orvik
