/*
 * Binds a view to a shop item and runs its start: look-up, `RegisterView`, `UpdateView`, then
 * `SubscribeView`. `OverrideKey` repeats only the last two, so what is registered must not depend
 * on the item.
 */
#include "economy/shop/views/get_shop_item_view.h"

#include "core/kernel/kernel.h"
#include "economy/rewards/claim_scripts.h"
#include "economy/shop/shop_database.h"
#include "sdk/store/base_purchaser.h"

namespace Orvik {

ENGINE_REGISTER(GetShopItemView);
ENGINE_REGISTER_METHODS(GetShopItemView, OverrideKey, UpdateView);

void GetShopItemView::OnKernelLoaded() {
    shopItem_ = ShopDatabase::Current().GetShopItem(key);
    RegisterView();
    UpdateView();
    SubscribeView();

    // Until the store has started, its prices are only estimates.
    BasePurchaser& purchaser = Kernel::Resolve<BasePurchaser>();
    if (!purchaser.IsInitialized()) purchaser.onInitializedSuccess.Add([this] { UpdateView(); }).AddTo(*this);
}

void GetShopItemView::OverrideKey(int newKey) {
    key = newKey;
    CheckKernelLoaded();
    const std::shared_ptr<ShopItem> item = ShopDatabase::Current().GetShopItem(key);
    if (!item) Log::Error(fmt::format("not found {}", key));
    // A copy, so that giving this view's item another log leaves the catalogue's item alone. An
    // unknown key unbinds the view.
    shopItem_ = item ? item->Clone() : nullptr;
    UpdateView();
    SubscribeView();
}

void GetShopItemView::RemapBinding() {
    for (int i = 0; i < Count(shopItemKeys); ++i) {
        // With the keys 5, 7, 9 and the key 7, the bindings receive 1. A key that is not listed
        // changes nothing.
        if (shopItemKeys[i] == key) OrvikExtensions::OnChanged(keyRemapBindings, i);
    }
}

}  // namespace Orvik
