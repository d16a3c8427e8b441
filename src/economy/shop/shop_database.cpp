/*
 * Looks up the parts of the catalogue. Shop items, offers, ads items and subscriptions share one
 * search by key, while rewards are found by position. GetAnOfferReadyToShowWhenHomeScreen builds
 * on the offers' own readiness checks and on what the scene's popup can show.
 */
#include "economy/shop/shop_database.h"

#include "core/kernel/root_view.h"
#include "economy/offers/popup_offer.h"
#include "economy/products/product_system_action.h"
#include "foundation/random/random_draws.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(SubscriptionItem, ShopDatabase, ShopDatabaseRemote);
ENGINE_REGISTER_ENUMS(ProductSystemAction);

namespace {

/// A remote catalogue may have null entries.
template <class T, class KeyOf>
std::shared_ptr<T> FindByKey(const std::vector<std::shared_ptr<T>>& entries, int key, KeyOf keyOf) {
    for (const std::shared_ptr<T>& entry : entries) {
        // std::invoke lets keyOf be a method, as ShopItem::Key, or a plain field, as Offer::key.
        // The null check must stay in front of it.
        if (entry && std::invoke(keyOf, *entry) == key) return entry;
    }
    return nullptr;
}

}  // namespace

ShopDatabase& ShopDatabase::Current() { return RootView::rootView()->ShopDatabase(); }

std::shared_ptr<ShopItem> ShopDatabase::GetShopItem(int key) const { return FindByKey(shopItems, key, &ShopItem::Key); }

std::shared_ptr<Offer> ShopDatabase::GetOffer(int key) const { return FindByKey(offers, key, &Offer::key); }

std::shared_ptr<AdsItem> ShopDatabase::GetAdsItem(int key) const {
    std::shared_ptr<AdsItem> item = FindByKey(adsItems, key, &AdsItem::key);
    // A missing item returns null without a word; only an item with an unknown period goes on to
    // the warning.
    if (!item || item->HasKnownPeriod()) return item;
    Log::Warning(fmt::format("the ads item {} counts in the unknown period {}, so it is left out", key,
                             static_cast<int>(item->countDownType)));
    return nullptr;
}

std::shared_ptr<SubscriptionItem> ShopDatabase::GetSubscription(int key) const {
    return FindByKey(subscriptionItems, key, &SubscriptionItem::key);
}

const StoreProductDescriptor* ShopDatabase::GetDescriptor(int key) const {
    const auto found = std::ranges::find(storeProductDescriptors, key, &StoreProductDescriptor::key);
    // Points into storeProductDescriptors, so it must not be kept across a change of that vector.
    return found == storeProductDescriptors.end() ? nullptr : &*found;
}

std::optional<Product> ShopDatabase::GetReward(int enumAsInt) const {
    // With three rewards, 0 to 2 are found, while 3 is logged and gives nothing.
    if (HasIndex(rewards, enumAsInt)) return rewards[enumAsInt];
    Log::Error(fmt::format("not found reward {}", enumAsInt));
    return std::nullopt;
}

bool ShopDatabase::IsOfferActive(int key) const {
    const std::shared_ptr<Offer> offer = GetOffer(key);
    return offer && offer->IsOfferActive();
}

std::shared_ptr<Offer> ShopDatabase::GetAnOfferReadyToShowWhenHomeScreen() const {
    const Ref<PopupOffer> popup = BaseFrameworkView::ScreenRoot().popupManager->Resolve<PopupOffer>();
    if (!popup) return nullptr;

    // Only the indices are shuffled, and offers keeps its order. The first offer to pass wins: in
    // the order 2, 0, 1, with offer 2 not ready and offer 0 ready, offer 0 is returned.
    for (const int index : OrvikExtensions::ShuffledIndexList(offers)) {
        const std::shared_ptr<Offer>& offer = offers[index];
        // The null check comes first, as the other two conditions read the offer.
        if (!offer || !popup->Contains(offer->key) || !offer->activeWhenScreenShow) continue;
        if (offer->IsReadyToShowOnSession() && offer->IsReadyToShowOnDay()) return offer;
    }
    return nullptr;
}

void ShopDatabase::PrintJson() const { Log::Info(ToJson(*this)); }

}  // namespace Orvik
