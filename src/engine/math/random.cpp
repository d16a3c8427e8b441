#include "engine/math/random.h"

#include <algorithm>
#include <random>

#include "engine/math/scalar.h"
#include "engine/object/per_run.h"

namespace Engine::Random {
namespace {

// The standard fixes this engine's output but not that of the distributions, so those are done by hand.
struct Generator {
    std::mt19937_64 bits;
};

std::uint64_t Draw() { return PerRun<Generator>().bits(); }

}  // namespace

void Seed(std::uint64_t seed) { PerRun<Generator>().bits.seed(seed); }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Draw() % span));
}

float Range(float min, float max) {
    return Clamp(LerpUnclamped(min, max, Fraction()), std::min(min, max), std::max(min, max));
}

float Fraction() {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Draw() & kSteps) / kSteps;
}

}  // namespace Engine::Random
