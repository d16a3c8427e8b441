#pragma once

#include <cstdint>

/// The world's random generator. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// In [min, max); `min` when `max` is not above it.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);
/// In [0, 1].
float Fraction();

}  // namespace Engine::Random
