#pragma once

#include "core/saves/base_reactive_data.h"

namespace Orvik {

/// What starts again with the first run of a calendar week. The run's one record is `BaseFrameworkView::WeeklyData()`.
class ReactivePlayerWeeklyData : public BaseLoadReactiveData {
public:
    IntegerSerializableDictionary adsRewardCounter;
    IntegerSerializableDictionary adsRewardTaken;
    LongSerializableDictionary adsTimeTick;
    IntegerSerializableDictionary shopPriceStock;

    static ReactivePlayerWeeklyData Load();
    static bool IsNewWeek();
    /// Within the data folder.
    static std::string FilePath() { return "PlayerWeeklyData.json"; }
    static void DeleteFile();

    static int LastEpochWeek();
    static void SetLastEpochWeek(int week);

    void Save() const;

    ENGINE_TYPE(ReactivePlayerWeeklyData, BaseLoadReactiveData,
                (adsRewardCounter, adsRewardTaken, adsTimeTick, shopPriceStock))
};

}  // namespace Orvik
