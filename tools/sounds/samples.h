#pragma once

#include <cstddef>
#include <vector>

namespace Brannoc::SoundTool {

inline constexpr int kSampleRate = 44100;

/// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;

/// Rounds to the nearest sample; a length is never negative, so adding a half is enough.
constexpr size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

}  // namespace Brannoc::SoundTool
