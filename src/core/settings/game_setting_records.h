#pragma once

#include "core/preferences/remote_prefs.h"
#include "economy/products/product.h"
#include "foundation/records/value_records.h"

namespace Orvik {

struct MetaDataSetting {
    /// A name for each kind of product.
    std::vector<IntString> quantityNames;
    std::string notEnoughMessageFormat = "You don't have enough {0}. Do you want to buy more?";
    std::string notEnoughMessageFormat2 = "Not enough {0}";

    ENGINE_RECORD(MetaDataSetting, (quantityNames, notEnoughMessageFormat, notEnoughMessageFormat2))
};

/// In seconds.
struct GameSetting_Time {
    float delayStartGame = 0;
    float delayStartInput = 0;
    /// Indexed by the game's own keys.
    std::vector<float> customs;

    ENGINE_RECORD(GameSetting_Time, (delayStartGame, delayStartInput, customs))
};

ENGINE_ENUM(ShowBannerConditionEnum, Manual = -1, None, TutorialStep, Level, TutorialAndLevel, TutorialOrLevel);

struct ShowBannerCondition {
    ShowBannerConditionEnum conditionEnum = ShowBannerConditionEnum::TutorialStep;
    int tutorialStep = -1;
    PlayerPrefRemoteInt levelCondition{RemoteConfigKey::start_level_show_banner, 1};

    /// The game decides about the banner itself, so `Valid` must not be asked.
    bool IsManual() const { return conditionEnum == ShowBannerConditionEnum::Manual; }
    /// Raises `std::out_of_range` for `Manual`.
    bool Valid(int tutorialStepValue, int levelValue) const;

    ENGINE_RECORD(ShowBannerCondition, (conditionEnum, tutorialStep, levelCondition))
};

struct CustomDailyGift {
    int key = 0;
    std::vector<Product> rewards;

    ENGINE_RECORD(CustomDailyGift, (key, rewards))
};

struct SortingOrderItem {
    int key = 0;
    /// The name of a sorting layer.
    std::string layer;
    int order = 0;

    ENGINE_RECORD(SortingOrderItem, (key, layer, order))
};

ENGINE_ENUM(LevelCondition, AfterLevel, EachLevel, EachLevelAfter, SpecificLevels, ExceptSpecificLevels);

struct LevelConditionCheck {
    LevelCondition condition = LevelCondition::AfterLevel;
    int value = 0;
    int value2 = 0;
    std::vector<int> specifics;

    bool CheckCondition(int level) const { return CheckCondition(condition, level); }
    /// Despite their names, `AfterLevel` and `EachLevel` both mean "up to and including `value`". `EachLevelAfter` is
    /// every `value2`th level counted from `value`, in both directions.
    bool CheckCondition(LevelCondition other, int level) const;

    ENGINE_RECORD(LevelConditionCheck, (condition, value, value2, specifics))
};

ENGINE_ENUM(GameTime, OnStartGame, OnHomeScreen, BeforePopupLose);

/// When a pack is offered.
struct PackShowSetting {
    /// Of the shop item.
    int key = 0;
    GameTime time = GameTime::OnStartGame;
    LevelConditionCheck levelConditionCheck;
    float delayCheck = 0;

    ENGINE_RECORD(PackShowSetting, (key, time, levelConditionCheck, delayCheck))
};

/// A timed event.
struct EventDescriptor {
    int eventKey = 0;
    int startEpochDate = 0;
    int activeDays = 0;
    /// A reward's `parameter` is the progress that earns it.
    std::vector<Product> rewards;
    std::string eventName;

    ENGINE_RECORD(EventDescriptor, (eventKey, startEpochDate, activeDays, rewards, eventName))
};

}  // namespace Orvik
