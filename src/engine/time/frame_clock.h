#pragma once

#include <array>
#include <cstdint>

#include "engine/time/time.h"

namespace Engine {

/// The state behind `Time`. The sums are doubles so that timers stay exact in a run of many hours.
class FrameClock {
public:
    float scale = 1;
    double sceneLoadTime = 0;

    void Advance(float realSeconds);

    std::int64_t Frame() const { return frame_; }
    float Delta(Clock clock) const { return delta_[static_cast<std::size_t>(clock)]; }
    double Now(Clock clock) const { return now_[static_cast<std::size_t>(clock)]; }

    /// The moment `seconds` from now; a negative or undefined span is none.
    double Due(float seconds, Clock clock) const { return Now(clock) + (seconds > 0 ? seconds : 0.0); }
    /// Forgives the rounding of frame lengths, so that a wait of n frames' time takes n frames.
    bool HasReached(double due, Clock clock) const { return Now(clock) + 1e-6 >= due; }

private:
    std::int64_t frame_ = 0;
    std::array<float, 2> delta_{};
    std::array<double, 2> now_{};
};

}  // namespace Engine
