/*
 * Opens and closes popups and dialogs through the managers that ScreenRoot holds. The shop dialog
 * works in two steps: DoAction shows the message, and its callback opens the shop. The screen
 * check asks the current screen for things to show, in the order of showOrders, until one reports
 * that it opened something.
 */
#include "binding/actions/kinds/popup_actions.h"

#include "economy/shop/popups/popup_shop.h"
#include "economy/shop/popups/shop_item_popups.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

namespace {

bool OpensSomething(BaseScreen& screen, ActionBaseScreenCheckShow::CheckShowOrder order) {
    using enum ActionBaseScreenCheckShow::CheckShowOrder;
    switch (order) {
        case Navigation:
        // Both orders make the same call, so with both in the list the second asks again if the
        // first opened nothing.
        case PopupPack: return screen.CheckPopups();
        case Quest: return screen.CheckShowQuest();
    }
    throw std::out_of_range("showOrders");
}

}  // namespace

ENGINE_REGISTER(ActionShowPopup, ActionShowPopupShopItem, ActionScriptClosePopup, ActionScriptShowDialogNavigateToShop,
                ActionBaseScreenCheckShow);

void ActionShowPopup::DoAction() {
    BaseActionScript::DoAction();
    ShowStockPopup(popupEnum);
}

void ActionShowPopupShopItem::DoAction() {
    BaseActionScript::DoAction();
    PopupManager& popups = *ScreenRoot().popupManager;
    // With showNext set, popupLevel is not used.
    const auto popup = showNext ? popups.ShowPopupNext<PopupShopItem>() : popups.ShowPopup<PopupShopItem>(popupLevel);
    if (IsPresent(popup, "there is no PopupShopItem")) popup->SetShopItem(shopItemKey);
}

void ActionScriptClosePopup::DoAction() {
    BaseActionScript::DoAction();
    if (IsPresent(popup)) popup->CloseThis();
}

void ActionScriptShowDialogNavigateToShop::DoAction() {
    BaseActionScriptIndexPropertyChange::DoAction();
    // The dialog can outlast this script, so the callback is wrapped to run only while the script
    // is alive.
    ScreenRoot().dialogController->ShowMessage(message, WhileAlive([this] { OpenShop(); }));
}

void ActionScriptShowDialogNavigateToShop::OpenShop() {
    // The base action has already run once before the message; this is a second run, just before
    // the shop opens.
    BaseActionScriptIndexPropertyChange::DoAction();
    ScreenRoot().popupManager->ShowPopup<PopupShop>();
}

void ActionBaseScreenCheckShow::DoAction() {
    if (whenNoPopup && ScreenRoot().popupManager->AnyPopupShow()) return;
    const Ref<BaseScreen> screen = ScreenRoot().CurrentScreen();
    // An empty screenName accepts whichever screen is current. Otherwise case is ignored, so
    // "Home" matches "home".
    if (!screen || (!screenName.empty() && ToLower(screenName) != ToLower(screen->ScreenName()))) return;
    for (const CheckShowOrder order : showOrders) {
        // The list is thus a ranking: with Quest before PopupPack, popups are asked for only if no
        // quest was shown.
        if (OpensSomething(*screen, order)) return;
    }
}

}  // namespace Orvik
