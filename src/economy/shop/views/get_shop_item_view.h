#pragma once

#include "binding/core/index_binding_script.h"
#include "economy/rewards/reward_type_flag.h"
#include "economy/shop/shop_item.h"
#include "ui/lists/displayable.h"

namespace Orvik {

class CustomClaimScript;

/// A view that is bound to one item of the catalogue by its key. Without an item it shows and does nothing.
class GetShopItemView : public BaseFrameworkView, public IDisplayable {
public:
    int key = 0;
    /// Presents the purchase when `rewardTypeFlag` asks for that.
    Ref<CustomClaimScript> customClaimScript;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    /// The bindings are given the position of `key` in this list.
    std::vector<int> shopItemKeys;
    IndexBindings keyRemapBindings;

    int Key() const { return key; }
    /// Null before the second start phase, and when the catalogue has no such item.
    const std::shared_ptr<ShopItem>& GetShopItem() const { return shopItem_; }
    /// Binds the view to a copy of another item.
    void OverrideKey(int newKey);
    void RemapBinding();

    bool IsDisplayable() const override { return shopItem_ && shopItem_->IsInStock(); }
    virtual void UpdateView() {}

protected:
    void OnKernelLoaded() override;
    virtual void RegisterView() {}
    /// An override calls this first, and adds its subscriptions to `itemSubscriptions_`.
    virtual void SubscribeView() { itemSubscriptions_.Clear(); }

    std::shared_ptr<ShopItem> shopItem_;
    SubscriptionGroup itemSubscriptions_;

    ENGINE_TYPE(GetShopItemView, BaseFrameworkView,
                (key, customClaimScript, rewardTypeFlag, shopItemKeys, keyRemapBindings))
};

/// The first of the views that has that key; null when none has.
template <std::derived_from<GetShopItemView> View>
Ref<View> ViewWithKey(const std::vector<Ref<View>>& views, int key) {
    const auto found = std::ranges::find_if(views, [key](const Ref<View>& view) { return view && view->key == key; });
    return found != views.end() ? *found : nullptr;
}

template <std::derived_from<GetShopItemView> View>
void HideViews(const std::vector<Ref<View>>& views) {
    ForEachPresent(views, [](View& view) { view.GetNode().SetActive(false); });
}

}  // namespace Orvik
