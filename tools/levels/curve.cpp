#include "curve.h"

#include <algorithm>
#include <array>

namespace Brannoc::LevelTool {
namespace {

/// From `index` on, levels have this many colours, and their effort climbs evenly to that of the next milestone.
struct Milestone {
    int index;
    int colours;
    int effort;
};

constexpr auto kMilestones = std::to_array<Milestone>({
    {2, 3, 6},
    {4, 4, 11},
    {8, 5, 15},
    {14, 6, 19},
    {24, 7, 25},
    {48, 8, 36},
    {78, 9, 52},
    {114, 10, 75},
    {154, 11, 105},
    {194, 12, 140},
    {kLevelCount, 12, 360},
});

/// Every ten levels are two short climbs, each begun with a rest.
struct Beat {
    int effortPercent;
    int fewerColours;
};

constexpr auto kRhythm = std::to_array<Beat>(
    {{45, 3}, {85, 2}, {95, 1}, {105, 0}, {120, 0}, {60, 2}, {90, 1}, {100, 1}, {115, 0}, {145, 0}});

constexpr int kFirstRest = 10;
/// Past the end of the list the game draws its levels from here on, so they vary more.
constexpr int kEndlessPool = 200;

}  // namespace

Goal GoalOf(int index) {
    const auto next = std::ranges::upper_bound(kMilestones, index, {}, &Milestone::index);
    const Milestone& last = *(next - 1);
    const int effort = last.effort + (next->effort - last.effort) * (index - last.index) / (next->index - last.index);
    if (index < kFirstRest) return {last.colours, effort};

    const Beat& beat = kRhythm.at(index % kRhythm.size());
    const bool rest = index % (kRhythm.size() / 2) == 0;
    const int fewerColours = index >= kEndlessPool ? beat.fewerColours : rest ? 1 : 0;
    // However easy a level is meant to be, it should take a few pours for each colour.
    const int colours = last.colours - fewerColours;
    return {colours, std::max(effort * beat.effortPercent / 100, colours * 5 / 2)};
}

}  // namespace Brannoc::LevelTool
