#pragma once

#include "core/settings/game_setting_records.h"
#include "foundation/records/int_records.h"

namespace Orvik {

class AchievementItem;
class DailyQuestItem;

/// The settings of the game. The remote key "game_setting" may overwrite any of these fields.
class GameSetting : public DataAsset {
public:
    /// Indexed by the game's own keys, for bindings.
    std::vector<int> sharedSetting;
    MetaDataSetting metaDataSetting;
    GameSetting_Time time;
    ShowBannerCondition showBannerCondition;
    std::vector<std::shared_ptr<DailyQuestItem>> dailyQuestItems;
    std::vector<std::shared_ptr<AchievementItem>> achievementItems;
    std::vector<Product> dailyCheckInRewards;
    std::vector<Product> onlineRewards;
    std::vector<CustomDailyGift> customDailyGifts;
    int openTimesToOfferShow = 0;
    int playTimesToOfferShow = 0;
    std::optional<Product> adBreakReward;
    std::vector<SortingOrderItem> sortingOrders;
    std::vector<PackShowSetting> packShowAfterInitGame;
    /// The timed events of the slot "Current", then those of the slot "Special".
    std::vector<int> existEvents;
    std::vector<EventDescriptor> events;
    std::vector<int> existEvents2;
    std::vector<EventDescriptor> events2;
    /// A sound's key, and the vibration that goes with it.
    std::vector<IntInt> soundVibrates;
    int testShow = 0;
    /// Below this level the game starts without the start screen.
    int autoStartWhenLevelBelow = 10;

    /// Null when there is no row with that key.
    const SortingOrderItem* GetSortingOrder(int key) const;
    const CustomDailyGift* GetCustomDailyGift(int key) const;
    /// x is the row's order and y its `SortingLayer`; (0, 0) when there is no row.
    Vec2Int GetSortingOrderData(int key) const;

    /// Complete, and not yet taken.
    bool IsQuestFinish(int key) const;
    bool AnyDailyQuestFinish() const;
    bool alwaysIsNewDay() const { return false; }

    void PrintJson() const;
    /// An authoring aid: divides the start of each of `events` by a million.
    void test();

    ENGINE_TYPE(GameSetting, DataAsset,
                (sharedSetting, metaDataSetting, time, showBannerCondition, dailyQuestItems, achievementItems,
                 dailyCheckInRewards, onlineRewards, customDailyGifts, openTimesToOfferShow, playTimesToOfferShow,
                 adBreakReward, sortingOrders, packShowAfterInitGame, existEvents, events, existEvents2, events2,
                 soundVibrates, testShow, autoStartWhenLevelBelow))
};

}  // namespace Orvik
