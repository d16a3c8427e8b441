#pragma once

#include "binding/actions/property_change_scripts.h"
#include "ui/popups/stock_popup_request.h"

/// Actions that open and close popups and dialogs.

namespace Orvik {

class ActionShowPopup : public BaseActionScript, public StockPopupRequest {
public:
    /// A stock popup, or the number of one of the game's own.
    InScreenPopupEnum popupEnum = InScreenPopupEnum::Pause;

    void DoAction() override;

    ENGINE_TYPE(ActionShowPopup, BaseActionScript, (popupEnum, popupLevel, showPopupNext, whenPopupClose, parameter))
};

class ActionShowPopupShopItem : public BaseActionScript {
public:
    int shopItemKey = 0;
    /// Above the top popup, and not on `popupLevel`.
    bool showNext = false;
    int popupLevel = 0;

    void DoAction() override;

    ENGINE_TYPE(ActionShowPopupShopItem, BaseActionScript, (shopItemKey, showNext, popupLevel))
};

class ActionScriptClosePopup : public BaseActionScript {
public:
    Ref<BasePopup> popup;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptClosePopup, BaseActionScript, (popup))
};

/// Shows a message whose button leads to the shop. The property changes, which pick its tab, are made both times.
class ActionScriptShowDialogNavigateToShop : public BaseActionScriptIndexPropertyChange {
public:
    std::string message;

    void DoAction() override;

private:
    void OpenShop();

    ENGINE_TYPE(ActionScriptShowDialogNavigateToShop, BaseActionScriptIndexPropertyChange, (message))
};

/// Runs some of the current screen's after-show checks again, until one opens something.
class ActionBaseScreenCheckShow : public BaseBaseActionScript {
public:
    ENGINE_NESTED_ENUM(CheckShowOrder, Navigation, PopupPack, Quest);

    /// Only on this screen; on any when empty.
    std::string screenName = "HomeScreen";
    std::vector<CheckShowOrder> showOrders;
    bool whenNoPopup = false;

    void DoAction() override;

    ENGINE_TYPE(ActionBaseScreenCheckShow, BaseBaseActionScript, (screenName, showOrders, whenNoPopup))
};

}  // namespace Orvik
