#pragma once

#include <cstdint>
#include <random>

namespace Brannoc::LevelTool {

/// Random numbers that are the same everywhere: the standard fixes what its engines give, but not its distributions.
class Dice {
public:
    explicit Dice(uint64_t seed) : engine_(seed) {}

    int Below(int limit) { return static_cast<int>(engine_() % static_cast<uint64_t>(limit)); }
    int Between(int least, int most) { return least + Below(most - least + 1); }

private:
    std::mt19937_64 engine_;
};

}  // namespace Brannoc::LevelTool
