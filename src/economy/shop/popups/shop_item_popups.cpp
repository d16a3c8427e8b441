/*
 * Fills popups that sell one item. The item arrives either as a key, which goes to the popup's
 * view or is looked up in the catalogue, or as a clicked view, whose item is copied into the
 * popup's own.
 */
#include "economy/shop/popups/shop_item_popups.h"

#include "binding/actions/input_action_scripts.h"
#include "core/saves/session_data.h"
#include "economy/shop/shop_database.h"
#include "economy/shop/views/shop_item_view.h"

namespace Orvik {

ENGINE_REGISTER(PopupShopItemBase, PopupShopItem, PopupShopItem2, PopupShopItem3, PopupShopItem4, PopupPreviewShopItem,
                PopupDependencySetShopItem);

void PopupShopItemBase::SetShopItem(int shopItemKey) {
    if (IsPresent(shopItemView)) shopItemView->OverrideKey(shopItemKey);
}

void PopupPreviewShopItem::CheckShow(int key) {
    const std::shared_ptr<ShopItem> item = ShopDatabase::Current().GetShopItem(key);
    if (!item) return Log::Error("shop item not found err");
    // Both checks stand before Show, so an unknown or sold-out item leaves the popup as it was.
    if (!item->IsInStock()) return;

    // Otherwise the view of a previously shown key could remain beside the new one.
    HideViews(previews);
    Show();
    SessionData().offerChecker.Set(key, true);
    const Ref<ShopItemViewPreview> preview = ViewWithKey(previews, key);
    if (IsPresent(preview, "not found offer")) preview->GetNode().SetActive(true);
}

void PopupDependencySetShopItem::SetData(const BaseBaseShopItemView& data) {
    // A copy, as the action may give the view another item.
    const std::shared_ptr<ShopItem> item = data.GetShopItem();  // NOLINT(performance-unnecessary-copy-initialization)
    const std::optional<Product> product = Require(item, "the view has no shop item").Product();
    // An item without products starts no binding, but the view below is still set up.
    if (product) BaseActionScriptListExtensions::StartAction(productBindings, *product);
    if (shopItemView) shopItemView->SetupCopyOf(item);
}

}  // namespace Orvik
