#pragma once

#include "core/remote/remote_database.h"
#include "economy/offers/offer.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/subscription_item.h"
#include "economy/videos/ads_item.h"
#include "sdk/store/store_product_descriptor.h"

namespace Orvik {

/// The catalogue. The remote key "shop_database" may overwrite any of these fields.
class ShopDatabase : public DataAsset {
public:
    std::vector<StoreProductDescriptor> storeProductDescriptors;
    std::vector<std::shared_ptr<Offer>> offers;
    std::vector<std::shared_ptr<ShopItem>> shopItems;
    std::vector<std::shared_ptr<AdsItem>> adsItems;
    std::vector<std::shared_ptr<SubscriptionItem>> subscriptionItems;
    /// Indexed by the game's reward keys.
    std::vector<Product> rewards;
    int testShow = 0;

    /// The root's catalogue. Raises `NullError` while there is no root.
    static ShopDatabase& Current();

    /// Each gives the first entry with that key, or null.
    std::shared_ptr<ShopItem> GetShopItem(int key) const;
    std::shared_ptr<Offer> GetOffer(int key) const;
    std::shared_ptr<AdsItem> GetAdsItem(int key) const;
    std::shared_ptr<SubscriptionItem> GetSubscription(int key) const;
    std::shared_ptr<SubscriptionItem> GetSubscriptionItem(int key) const { return GetSubscription(key); }
    const StoreProductDescriptor* GetDescriptor(int key) const;

    const std::vector<std::shared_ptr<SubscriptionItem>>& SubscriptionItems() const { return subscriptionItems; }
    /// Nothing, and logged, when there is no such reward.
    std::optional<Product> GetReward(int enumAsInt) const;

    /// False also when there is no such offer.
    bool IsOfferActive(int key) const;
    /// Drawn from the offers that are ready and that the scene's `PopupOffer` can show; null when there is none.
    std::shared_ptr<Offer> GetAnOfferReadyToShowWhenHomeScreen() const;

    void PrintJson() const;

    ENGINE_TYPE(ShopDatabase, DataAsset,
                (storeProductDescriptors, offers, shopItems, adsItems, subscriptionItems, rewards, testShow))
};

class ShopDatabaseRemote : public BaseRemoteDatabase<ShopDatabase> {
    ENGINE_TYPE(ShopDatabaseRemote, BaseRemoteDatabase, ())
};

}  // namespace Orvik
