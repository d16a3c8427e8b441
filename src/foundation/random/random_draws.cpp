/*
 * Draws numbers, vectors, yes-or-no results and shuffled indices; the numbers and vectors all go
 * through Engine::Random::Range.
 */
#include "foundation/random/random_draws.h"

#include <numeric>

namespace Orvik::OrvikExtensions {

bool GetByRate(float rate) {
    constexpr int kSteps = 10'000;
    const int drawn = GetRandom(0, kSteps);
    // The draw can be 0, which would pass even at a rate of 0 without the first test.
    return rate > 0 && drawn <= ToInt(rate * kSteps);
}

int GetRandom(int from, int to) { return Engine::Random::Range(from, to); }

int GetRandom(Vec2Int random) { return GetRandom(random.x, random.y); }

float GetRandom(Vec2 random) { return Engine::Random::Range(random.x, random.y); }

// Each component has its own range, so the points fill a box, not just the line between the two.
Vec2 Random(Vec2 from, Vec2 to) { return {GetRandom(Vec2(from.x, to.x)), GetRandom(Vec2(from.y, to.y))}; }

Vec3 Random(Vec3 from, Vec3 to) { return {Random(Vec2(from), Vec2(to)), GetRandom(Vec2(from.z, to.z))}; }

std::vector<int> ShuffledIndexList(int listCount) {
    std::vector<int> indices(std::max(listCount, 0));
    std::iota(indices.begin(), indices.end(), 0);
    Shuffle(indices);
    return indices;
}

}  // namespace Orvik::OrvikExtensions
