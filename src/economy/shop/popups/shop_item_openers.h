#pragma once

#include "binding/buttons/base_button.h"
#include "economy/shop/views/base_base_shop_item_view.h"

/// What opens the popups that sell a single item.

namespace Orvik {

class PopupShopItemShowButton : public BaseButton {
public:
    int shopItemKey = 0;

    void OnClick() override;

    ENGINE_TYPE(PopupShopItemShowButton, BaseButton, (shopItemKey))
};

/// Hands the clicked view to the `PopupDependencySetShopItem` of a popup.
class ShopItemViewHandler_OpenPopup : public BaseShopItemViewClickHandler {
public:
    /// The popup's class.
    std::string popupName = "PopupShopItem2";

    void Handler(BaseBaseShopItemView& shopItemView) override;

    ENGINE_TYPE(ShopItemViewHandler_OpenPopup, BaseShopItemViewClickHandler, (popupName))
};

struct QuantityShopItemPair {
    Quantity quantity = Quantity::Gold;
    int shopItemKey = 0;

    ENGINE_RECORD(QuantityShopItemPair, (quantity, shopItemKey))
};

/// Proposes the item that supplies the currency which the player lacks.
class QuantityHandlerScriptNotEnoughShopPopup : public QuantityHandlerScriptBase {
public:
    std::vector<QuantityShopItemPair> dict;
    /// Above the top popup, and not on `popupLevel`.
    bool showNext = false;
    int popupLevel = 0;

    void Handler(Quantity currency) override;

    ENGINE_TYPE(QuantityHandlerScriptNotEnoughShopPopup, QuantityHandlerScriptBase, (dict, showNext, popupLevel))
};

}  // namespace Orvik
