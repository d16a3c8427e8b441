#pragma once

#include "core/saves/serializable_dictionary.h"
#include "foundation/records/array_records.h"

namespace Orvik {

class BuilderDatabase : public DataAsset {
public:
    /// For each stage, what each of its items costs.
    std::vector<ArrayInt> stages;

    ENGINE_TYPE(BuilderDatabase, DataAsset, (stages))
};

/// What the player has built, and the material that is left. They share a file, so they always agree.
class BuilderPlayerData : public Reflected {
public:
    /// The units built into each stage.
    std::vector<int> stages;
    IntegerSerializableDictionary stocks;

    BuilderPlayerData() = default;
    explicit BuilderPlayerData(const std::vector<ArrayInt>& targets) : stages(targets.size()) {}

    /// Within the data folder.
    static std::string FilePath() { return "BuilderPlayerData.json"; }
    static void DeleteFile();
    /// `whenNew` stands in for a file that is missing or unreadable.
    static BuilderPlayerData Load(BuilderPlayerData whenNew);

    virtual void Validate();
    void Save() const;

    ENGINE_TYPE(BuilderPlayerData, Reflected, (stages, stocks))
};

/// How fast building goes, in units a second. Less than a unit a frame builds nothing.
struct SpeedCurve {
    float speedFrom = 1;
    float speedTo = 2;
    float timeCurve = 0;
    Curve curve;

    float SpeedAfter(float secondsHeld) const {
        return Lerp(speedFrom, speedTo, curve.Evaluate(TimeFraction(secondsHeld, timeCurve)));
    }

    ENGINE_RECORD(SpeedCurve, (speedFrom, speedTo, timeCurve, curve))
};

}  // namespace Orvik
