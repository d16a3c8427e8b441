#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Turns accumulated points into levels. A level's "fragment" is the points beyond those that the levels before took.
struct ProgressLevelModel {
    int currentLevel = 0;
    int progressValue = 0;
    /// The points that each level needs.
    std::vector<int> conditions;

    bool IsMaxLevel() const { return currentLevel >= Count(conditions); }
    /// Sets `currentLevel` from the points, and returns it.
    int CalculateLevel();
    /// True, with the level calculated anew, when the current fragment has reached `toCompare`.
    bool AddValue(int take, int toCompare);
    bool AddValue(int take) { return AddValue(take, GetCurrentCondition()); }

    /// That of the last level at the maximum, and 0 without levels.
    int GetCurrentCondition() const;
    float GetCurrentProgress() const;
    int GetCurrentProgressValue() const { return IsMaxLevel() ? 0 : GetFragmentProgressValue(currentLevel); }
    int GetCurrentProgressRemain() const {
        return IsMaxLevel() ? 0 : GetCurrentCondition() - GetCurrentProgressValue();
    }
    int GetFragmentProgressValue(int index) const;
    std::string GetFragmentProgressString() const;

    ENGINE_RECORD(ProgressLevelModel, (currentLevel, progressValue, conditions))
};

}  // namespace Orvik
