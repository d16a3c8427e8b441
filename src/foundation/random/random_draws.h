#pragma once

#include <random>

#include "foundation/prelude.h"

/// Draws from the world's random generator.
namespace Orvik::OrvikExtensions {

/// True with a chance of `rate`, in steps of one in 10,000. Never for a rate of 0.
bool GetByRate(float rate);

/// Integers leave out the upper end; floats include it.
int GetRandom(int from, int to);
int GetRandom(Vec2Int random);
float GetRandom(Vec2 random);

/// Each coordinate is drawn on its own.
Vec2 Random(Vec2 from, Vec2 to);
Vec3 Random(Vec3 from, Vec3 to);

/// With `rng` the order depends on that generator alone.
template <class T>
void Shuffle(std::vector<T>& list, std::mt19937* rng = nullptr) {
    for (int count = Count(list); count > 1; --count) {
        const int drawn = rng ? std::uniform_int_distribution(0, count - 1)(*rng) : GetRandom(0, count);
        std::iter_swap(list.begin() + drawn, list.begin() + count - 1);
    }
}

/// The numbers from 0 to `listCount` - 1 in random order.
std::vector<int> ShuffledIndexList(int listCount);

template <class T>
std::vector<int> ShuffledIndexList(const std::vector<T>& list) {
    return ShuffledIndexList(Count(list));
}

}  // namespace Orvik::OrvikExtensions
