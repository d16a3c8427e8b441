/*
 * Fills a scroll list with the shop items of one tab. Showing the component picks the tab from the
 * retriever or the session; ShowTab records it and asks the list for one row per key, and the list
 * hands its rows to FillRow, which finds each item by the row's index.
 */
#include "economy/shop/widgets/dependency_mini_shop.h"

#include "binding/values/value_retrievers.h"
#include "core/saves/session_data.h"
#include "economy/equipment/unlock_equip_item.h"
#include "economy/shop/shop_database.h"
#include "economy/shop/views/shop_item_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ListShopItemKey, DependencyMiniShop);

void DependencyMiniShop::OnShow() {
    if (retriever) {
        ShowTab(retriever->Value());
    } else if (sessionKey.value2) {
        ShowTab(SessionData().GetCustomProperty(sessionKey.value).Value());
    }
}

void DependencyMiniShop::ShowTab(int tab) {
    if (!HasIndex(tabs, tab)) return ScreenRoot().popupManager->CloseAllPopUpInstant();
    if (!IsPresent(scrollRect, "the mini-shop has no list")) return;

    // Stored before Populate, because FillRow reads `tab_` whenever the list rents a row.
    tab_ = tab;
    // The subscriptions outlast a single show, so adding them again would make one click try to
    // buy twice.
    if (!std::exchange(followsList_, true)) {
        scrollRect->OnItemRent([this](UnlockEquipItem& row) { FillRow(row); }).AddTo(*this);
        scrollRect->OnItemClick(&UnlockEquipItem::ShopTryToBuy).AddTo(*this);
    }
    scrollRect->Populate(Count(tabs[tab].keys), {});
    OrvikExtensions::OnChanged(indexBindings, tab);
}

void DependencyMiniShop::FillRow(UnlockEquipItem& row) const {
    const std::shared_ptr<ShopItem> item = ShopDatabase::Current().GetShopItem(tabs.at(tab_).keys.at(row.Index()));
    if (!IsPresent(row.ShopItemView(), "the row has no shop item view")) return;
    row.ShopItemView()->SetupCopyOf(item);
}

}  // namespace Orvik
