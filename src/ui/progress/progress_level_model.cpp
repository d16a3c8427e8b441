/*
 * Derives a level by spending the points on each level's need in turn. `currentLevel` is a stored
 * result, so after a direct change to the points or the needs it is stale until `CalculateLevel`
 * runs.
 */
#include "ui/progress/progress_level_model.h"

#include <numeric>

#include "ui/progress/progress_script_int.h"

namespace Orvik {

ENGINE_REGISTER(ProgressLevelModel);

int ProgressLevelModel::CalculateLevel() {
    // With needs of 10, 20 and 30, 35 points leave 25, then 5, which is short of 30: the level is
    // 2.
    currentLevel = 0;
    int remaining = progressValue;
    while (!IsMaxLevel() && remaining >= conditions[currentLevel]) remaining -= conditions[currentLevel++];
    return currentLevel;
}

bool ProgressLevelModel::AddValue(int take, int toCompare) {
    progressValue += take;
    // The fragment is measured from the old level, but the recalculation may climb several levels
    // at once.
    if (GetFragmentProgressValue(currentLevel) < toCompare) return false;
    CalculateLevel();
    return true;
}

int ProgressLevelModel::GetCurrentCondition() const {
    return conditions.empty() ? 0 : conditions[Clamp(currentLevel, 0, Count(conditions) - 1)];
}

float ProgressLevelModel::GetCurrentProgress() const {
    return IsMaxLevel() ? 1 : ProgressFraction(static_cast<float>(GetCurrentProgressValue()), GetCurrentCondition());
}

int ProgressLevelModel::GetFragmentProgressValue(int index) const {
    return progressValue -
           std::accumulate(conditions.begin(), conditions.begin() + Clamp(index, 0, Count(conditions)), 0);
}

std::string ProgressLevelModel::GetFragmentProgressString() const {
    return IsMaxLevel() ? "COMPLETE" : fmt::format("{}/{}", GetCurrentProgressValue(), GetCurrentCondition());
}

}  // namespace Orvik
