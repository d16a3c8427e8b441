#pragma once

#include "economy/products/product_records.h"
#include "foundation/records/int_records.h"
#include "foundation/records/value_records.h"

namespace Orvik {

/// When the app opens in a level instead of on the start screen.
ENGINE_ENUM(GameRootStartAction, None, StartFirstTime, AlwaysStartGame, StartWhenLevel0, StartWhenLevelBelow);

struct GameControllerSetting {
    /// For displays of 110 Hz or more.
    int targetFps = 61;
    int vSync = 0;
    bool deleteGameSaveWhenTutorialUnfinished = true;
    /// Seconds for each point of energy, and whether energy refills at all.
    IntBool countDownEnergy{1800, false};
    int maxEnergy = 5;
    int startEnergyNewDay = 3;
    /// The length of the undo history, the current board included.
    int maxSaveState = 5;

    ENGINE_RECORD(GameControllerSetting, (targetFps, vSync, deleteGameSaveWhenTutorialUnfinished, countDownEnergy,
                                          maxEnergy, startEnergyNewDay, maxSaveState))
};

struct GameEventBinding {
    /// By event type: the session's custom property that receives the event's key, and whether it does.
    std::vector<IntBool> eventDaySessionKey;

    ENGINE_RECORD(GameEventBinding, (eventDaySessionKey))
};

/// The tuning that every game has. A game derives its own asset from it.
class BaseCurrentGameSetting : public DataAsset {
public:
    int timeToHintIdle = 10;
    /// From level `value` on, a tutorial that still runs is put at step `value2`.
    IntInt levelSetFinishTutorial{std::numeric_limits<int>::max(), -1};
    std::vector<int> levelUnlocks = std::vector<int>(10);
    float cooldownCombo = 2;
    /// In real seconds.
    float delayToShowPopupWin = 0;
    std::vector<Curve> curves;
    std::vector<ListProduct> starAcquiredRewards;
    std::vector<ListProduct> levelFinishRewards;
    std::vector<ListProduct> levelFinishRewardsRandom;
    std::vector<ListProduct> dailyChallengerRewards;
    std::vector<ListProduct> challengerRewards;

    ENGINE_TYPE(BaseCurrentGameSetting, DataAsset,
                (timeToHintIdle, levelSetFinishTutorial, levelUnlocks, cooldownCombo, delayToShowPopupWin, curves,
                 starAcquiredRewards, levelFinishRewards, levelFinishRewardsRandom, dailyChallengerRewards,
                 challengerRewards))
};

}  // namespace Orvik
