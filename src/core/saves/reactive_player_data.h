#pragma once

#include "core/saves/base_reactive_data.h"
#include "core/saves/player_data_equip_data.h"
#include "economy/products/product.h"

namespace Orvik {

class ScreenRoot;

/// The time windows that the framework itself keeps; a game may use the others.
ENGINE_ENUM(BaseCustomTimeTick, CountDownGiveEnergy, CountDownUnlimitedLives, CountDownDoubleReward);

/// The player's lasting state. The run's one record is `BaseFrameworkView::PlayerData()`.
class ReactivePlayerData : public BaseLoadReactiveData {
public:
    static constexpr int kEquipKinds = 5;
    static constexpr int kTimeWindows = 10;
    static constexpr int kEnergyWindow = static_cast<int>(BaseCustomTimeTick::CountDownGiveEnergy);
    static constexpr int kUnlimitedEnergyWindow = static_cast<int>(BaseCustomTimeTick::CountDownUnlimitedLives);
    static constexpr int kDoubleRewardWindow = static_cast<int>(BaseCustomTimeTick::CountDownDoubleReward);

    /// From 0.
    Reactive<int> currentLevel;
    Reactive<int> gold;
    Reactive<int> gem;
    Reactive<int> medal;
    Reactive<int> spin;
    Reactive<int> energy;
    Reactive<int> time;
    Reactive<int> bestScore;
    Reactive<int> isMusicEnable{0};
    Reactive<int> isSoundEnable{1};
    Reactive<int> isVibrationEnable{1};
    /// The days of the check-in gift that have been taken, and whether today's has.
    int dailyGiftProgress = 0;
    bool dailyGiftChecked = false;
    bool firstTime = false;
    bool won = false;
    bool played = false;
    /// Negative once the tutorial is finished.
    int tutorialStep = 0;
    int playTimes = 0;
    int openTimes = 0;
    int days = 0;
    IntegerSerializableDictionary logEachGame;
    IntegerSerializableDictionary items;
    IntegerSerializableDictionary adsRewardCounter;
    IntegerSerializableDictionary adsRewardTaken;
    IntegerSerializableDictionary shopPriceStockLifeTime;
    IntegerSerializableDictionary achievementData;
    /// The number of tiers claimed.
    IntegerSerializableDictionary achievementChecker;
    /// The days that remain.
    IntegerSerializableDictionary subscription;
    IntegerSerializableDictionary levelProgress;
    IntegerSerializableDictionary levelPlayTimes;
    LongSerializableDictionary adsTimeTick;
    LongSerializableDictionary offerTimeTick;
    std::vector<PlayerDataEquipData> equipData;
    /// The navigation hints that have been shown.
    std::vector<int> navigationChecker;
    /// When each time window ends; `CustomDateTime` is the same as dates, and is not saved.
    std::vector<std::int64_t> customTimeTick;
    std::vector<DateTime> CustomDateTime;

    static ReactivePlayerData Load();
    static ReactivePlayerData NewData();
    /// Within the data folder.
    static std::string FilePath() { return "ReactivePlayerData.json"; }
    static void DeleteFile();

    /// What is written includes the rewards that are being presented; see `OrvikDataHelper::PreSave`.
    void Save() const;
    /// Holds all saves until `CheckAndTurnOnSave`, which then saves at once.
    void IgnoreSaveUntilTurnOn();
    void CheckAndTurnOnSave();
    void Validate() override;

    /// Applies a product, or a negated price. Nothing comes back for the kinds that leave nothing to show. A pre-save
    /// is a claim into a copy of the record, which tells nobody and counts towards no quest.
    std::optional<ClaimedProduct> Claim(const Product& reward, bool logAchievement = true, bool isPreSave = false);
    std::vector<ClaimedProduct> Claim(const std::vector<Product>& rewards);
    /// Raises `std::out_of_range` for a kind that cannot be a price.
    bool IsAffordable(const Product& price) const;

    void OnNewDay();

    void AddCustomTimeTickFromNow(int key, int seconds, bool save);
    bool IsInRange(int timeTickKey) const { return CustomDateTime.at(timeTickKey) > DateTime::Now(); }
    bool IsEnergyUnlimitedTime() const { return IsInRange(kUnlimitedEnergyWindow); }
    bool IsDoubleRewardTime() const { return IsInRange(kDoubleRewardWindow); }

    /// Counts purchases against the price's limit.
    void FillShopPriceStock(const ShopPrice& shopItem, int amount);

    int CurrentLevel() const { return currentLevel.Value(); }
    std::string DisplayCurrentLevel() const { return std::to_string(CurrentLevel() + 1); }
    static Orvik::ScreenRoot& ScreenRoot();

    ENGINE_TYPE(ReactivePlayerData, BaseLoadReactiveData,
                (currentLevel, gold, gem, medal, spin, energy, time, bestScore, isMusicEnable, isSoundEnable,
                 isVibrationEnable, dailyGiftProgress, dailyGiftChecked, firstTime, won, played, tutorialStep,
                 playTimes, openTimes, days, logEachGame, items, adsRewardCounter, adsRewardTaken,
                 shopPriceStockLifeTime, achievementData, achievementChecker, subscription, levelProgress,
                 levelPlayTimes, adsTimeTick, offerTimeTick, equipData, navigationChecker, customTimeTick))

private:
    void SetWindowEnd(int key, DateTime end);
    void ClaimEquipment(const Product& reward, bool isPreSave);
    void ClaimSubscription(int key, bool isPreSave);
};

}  // namespace Orvik
