#pragma once

#include "core/saves/base_reactive_data.h"

namespace Orvik {

/// What starts again when the calendar day changes. The run's one record is `BaseFrameworkView::DailyData()`.
class ReactivePlayerDailyData : public BaseLoadReactiveData {
public:
    bool dailyGiftChecked = false;
    int onlineGiftStep = 0;
    IntegerSerializableDictionary dailyQuestData;
    /// The quests whose reward has been claimed.
    BooleanSerializableDictionary dailyQuestChecker;
    BooleanSerializableDictionary dailyQuestNewlyFinished;
    IntegerSerializableDictionary adsRewardCounter;
    IntegerSerializableDictionary adsRewardTaken;
    LongSerializableDictionary adsTimeTick;
    IntegerSerializableDictionary shopPriceStock;
    /// The offers that have been activated.
    BooleanSerializableDictionary offerChecker;
    BooleanSerializableDictionary offerPopupShowed;
    BooleanSerializableDictionary offerBought;
    BooleanSerializableDictionary subscriptionTake;
    BooleanSerializableDictionary gameChecker;
    /// The quests that have been counted as finished.
    std::vector<int> checks;
    bool gameControllerChecked = false;

    static ReactivePlayerDailyData Load();
    /// Today's file, or else `NewData`.
    static ReactivePlayerDailyData GetData();
    /// Also moves the player's record on by a day.
    static ReactivePlayerDailyData NewData();
    /// Uses up a forced new day.
    static bool IsNewDay();
    /// Within the data folder.
    static std::string FilePath() { return "PlayerDailyData.json"; }
    static void DeleteFile();

    static int LastEpochDate();
    static void SetLastEpochDate(int epochDate);
    static bool ForceNewDay();
    static void SetForceNewDay(bool force);

    /// Saves the week's record too.
    void Save() const;
    /// Saves, and starts the new day if there is one.
    void CheckNewDay();
    /// Leaves `gameChecker` and `checks`.
    void Clear() override;
    /// Lets the game preset the values.
    void NewCustomPropertyList() override;

    bool FinishOnlineGift() const;
    /// Counts a finished quest, once, towards the quest of completing quests.
    void CheckQuestFinish(int key);

    ENGINE_TYPE(ReactivePlayerDailyData, BaseLoadReactiveData,
                (dailyGiftChecked, onlineGiftStep, dailyQuestData, dailyQuestChecker, dailyQuestNewlyFinished,
                 adsRewardCounter, adsRewardTaken, adsTimeTick, shopPriceStock, offerChecker, offerPopupShowed,
                 offerBought, subscriptionTake, gameChecker, checks, gameControllerChecked))
};

}  // namespace Orvik
