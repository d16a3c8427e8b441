/*
 * Decides whether the pack popup may open on the home screen and selects its pack on the way.
 * ReadyToShow treats the first show apart: later ones consider just the no-ads pack at listed
 * levels, while the first can draw from all the popup's packs. Both routes end in Choose, which
 * remembers the level for each pack.
 */
#include "economy/offers/dependency_home_show_pack_on_start.h"

#include "core/saves/reactive_player_data.h"
#include "economy/offers/popup_pack.h"
#include "economy/shop/shop_database.h"
#include "foundation/collections/list_queries.h"
#include "foundation/random/random_draws.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/store/base_purchaser.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {

ENGINE_REGISTER(DependencyHomeShowPackOnStart);

bool DependencyHomeShowPackOnStart::ReadyToShow() {
    const Ref<PopupPack> popup = ScreenRoot().popupManager->Resolve<PopupPack>();
    if (!popup) return false;

    const int level = PlayerData().CurrentLevel();
    if (ScreenRoot().Resolve<HomeScreen>()->ShowTimes() > 1) {
        return OrvikExtensions::IsListContains(level_show_no_ads_pack.Value(), level, loopLastValue) &&
               Choose(*popup, BasePurchaser::kNoAdsKey);
    }
    if (!show_pack_on_start.Value() || level < start_level_show_pack_home.Value()) return false;
    // Choose has effects, so the short circuit matters: once the no-ads pack is accepted,
    // ChooseAny does not run and cannot replace it.
    return (prior_no_ads_pack.Value() && Choose(*popup, BasePurchaser::kNoAdsKey)) || ChooseAny(*popup);
}

bool DependencyHomeShowPackOnStart::ChooseAny(PopupPack& popup) {
    // The search below stops at the first pack Choose accepts, so the shuffle is what makes the
    // pick random.
    OrvikExtensions::Shuffle(popup.Items());
    return std::ranges::any_of(popup.Items(),
                               [&](const Ref<PopupPackItem>& pack) { return pack && Choose(popup, pack->key); });
}

/// A pack is chosen at most once at each level.
bool DependencyHomeShowPackOnStart::Choose(PopupPack& popup, int key) {
    if (!popup.Exist(key) || (key == BasePurchaser::kNoAdsKey && AdsManager::NoAds())) return false;
    popup.SetPack(key);

    const std::shared_ptr<ShopItem> item = ShopDatabase::Current().GetShopItem(key);
    if (!item || !item->IsInStock()) return false;

    const int level = PlayerData().CurrentLevel();
    const auto [last, isFirst] = levelChosen_.try_emplace(key, level);
    // A key first seen at level 5 returns true; at 5 again the swap yields 5 and returns false; at
    // 6 it yields the old 5, stores 6 and returns true.
    return isFirst || std::exchange(last->second, level) != level;
}

}  // namespace Orvik
