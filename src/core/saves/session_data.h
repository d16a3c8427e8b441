#pragma once

#include "core/saves/base_reactive_data.h"

/// The two records that are never saved.

namespace Orvik {

/// Lasts for the run.
class ReactiveSessionData : public BaseReactiveData {
public:
    Reactive<int> playMode;
    Reactive<int> combo;
    /// The offers that have been proposed.
    BooleanSerializableDictionary offerChecker;
    IntegerSerializableDictionary packShowed;

    int CustomListSize() const override { return 30; }
    /// Leaves `playMode` and `combo`.
    void Clear() override;

    ENGINE_TYPE(ReactiveSessionData, BaseReactiveData, (playMode, combo, offerChecker, packShowed))
};

/// Lasts for one wave of play.
class ReactiveWaveData : public BaseReactiveData {
public:
    Reactive<int> coin;
    Reactive<int> currentScore;
    IntegerSerializableDictionary adsRewardCounter;
    IntegerSerializableDictionary adsRewardTaken;
    LongSerializableDictionary adsTimeTick;

    ReactiveWaveData();

    void Clear() override;

    ENGINE_TYPE(ReactiveWaveData, BaseReactiveData, (coin, currentScore, adsRewardCounter, adsRewardTaken, adsTimeTick))
};

}  // namespace Orvik
