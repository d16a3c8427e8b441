#pragma once

#include "economy/shop/views/get_shop_item_view.h"
#include "ui/popups/popup_enums.h"

namespace Orvik {

class BaseBaseActionScript;
class BaseButton;

ENGINE_ENUM(NotAffordableHandlerEnum, OpenShopPopup, InvokeAction, ShowNotEnoughDialogThenOpenShop, InvokeButton,
            OpenShopAndInvokeAction, OpenAdsItemPopup, QuantityHandlerScript, None, InvokeActionLink,
            ShowNotEnoughDialogThenInvokeActionLink, OpenShopNextAndInvokeAction, ShowNotEnoughDialogOnly);

/// A reaction to a lack of some currency.
class QuantityHandlerScriptBase : public BaseFrameworkView {
public:
    virtual void Handler(Quantity currency) = 0;

    ENGINE_TYPE(QuantityHandlerScriptBase, BaseFrameworkView, ())
};

/// A view of something that has a price, and what it does when the player cannot pay.
class BaseExchangeView : public GetShopItemView {
public:
    /// For a shop that the reaction opens.
    WhenPopupClose whenCloseShop = WhenPopupClose::Close;
    NotAffordableHandlerEnum whenNotAffordable = NotAffordableHandlerEnum::ShowNotEnoughDialogThenOpenShop;
    /// Asks yes or no first; with an empty text, in the game's own words.
    bool showMessagePopupBeforeNotAffordableAction = false;
    std::string notAffordableMessagePopupContent;
    Ref<BaseBaseActionScript> whenNotAffordableAction;
    Ref<QuantityHandlerScriptBase> quantityHandler;
    Ref<BaseButton> whenNotAffordableInvokeButton;
    int adsItemNotEnough = 0;
    int actionLink = 0;

    virtual bool IsAffordable() const = 0;
    virtual void NotAffordableHandler(Quantity quantity);

private:
    void React(Quantity quantity);
    void OpenShop(bool onNextLayer) const;
    void OpenAdsItem() const;

    ENGINE_TYPE(BaseExchangeView, GetShopItemView,
                (whenCloseShop, whenNotAffordable, showMessagePopupBeforeNotAffordableAction,
                 notAffordableMessagePopupContent, whenNotAffordableAction, quantityHandler,
                 whenNotAffordableInvokeButton, adsItemNotEnough, actionLink))
};

}  // namespace Orvik
