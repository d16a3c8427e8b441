/*
 * Picks an index by drawing a number below the total weight and walking the running sum until it
 * exceeds the draw. `IndexByWeight` goes through `DrawAmong`, which settles single entries and
 * short weight lists first; `DrawWeightedIndex` draws directly.
 */
#include "foundation/collections/weighted_picks.h"

#include <numeric>

namespace Orvik {

namespace {

template <class Weight>
int Draw(std::span<const Weight> weights) {
    const Weight total = std::accumulate(weights.begin(), weights.end(), Weight());
    // Written as a negation so that a NaN total is turned away too.
    if (!(total > 0)) return -1;

    const Weight draw = Random::Range(Weight(), total);
    Weight sum = 0;
    int picked = -1;
    // A float draw can equal the total. No sum exceeds it then, and the last entry with weight stays picked.
    for (int i = 0; i < Count(weights) && sum <= draw; ++i) {
        sum += weights[i];
        if (weights[i] > 0) picked = i;
    }
    return picked;
}

template <class Weight>
int DrawAmong(int count, const std::vector<Weight>& weights) {
    if (count == 1) return 0;
    if (Count(weights) < count) throw std::out_of_range("there are fewer weights than entries");
    // Surplus weights are cut off, so they cannot yield an index beyond the entries.
    return Draw(std::span(weights).first(count));
}

}  // namespace

int DrawWeightedIndex(std::span<const int> weights) { return Draw(weights); }

int DrawWeightedIndex(std::span<const float> weights) { return Draw(weights); }

int OrvikExtensions::IndexByWeight(int count, const std::vector<int>& weights) {
    const int index = DrawAmong(count, weights);
    if (index < 0) Log::Error("Error:GetByWeight");
    return index;
}

int OrvikExtensions::IndexByWeight(int count, const std::vector<float>& weights) {
    const int index = DrawAmong(count, weights);
    if (index < 0) Log::Error("Error");
    return std::max(index, 0);
}

}  // namespace Orvik
