/*
 * Steps the scaled and the real clock of a world and answers queries about them. `Advance` moves a
 * `FrameClock` on, while the functions of `Time` read the one of the current run, so the frame
 * lengths and times they return hold still between two advances.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/object/per_run.h"
#include "engine/time/frame_clock.h"

namespace Engine {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestScaledFrame = 1.0f / 3;
constexpr float kLongestRealFrame = 1e6f;
constexpr float kLargestScale = 100;

}  // namespace

void FrameClock::Advance(float realSeconds) {
    // A negative step counts as 0, so real time cannot run backwards.
    const float real = Clamp(realSeconds, 0, kLongestRealFrame);
    // The cap comes before the scale: a stall of 2 seconds at scale 1 adds a third of a second to
    // scaled time and 2 to real time.
    delta_ = {std::min(real, kLongestScaledFrame) * scale, real};
    for (std::size_t clock = 0; clock < now_.size(); ++clock) now_[clock] += delta_[clock];
    ++frame_;
}

float Time::Scale() { return PerRun<FrameClock>().scale; }
void Time::SetScale(float scale) { PerRun<FrameClock>().scale = Clamp(scale, 0, kLargestScale); }

float Time::Delta(Clock clock) { return PerRun<FrameClock>().Delta(clock); }
float Time::RealDelta() { return Delta(Clock::Real); }

float Time::Now(Clock clock) { return static_cast<float>(PerRun<FrameClock>().Now(clock)); }
float Time::RealNow() { return Now(Clock::Real); }

float Time::SinceSceneLoad() {
    const FrameClock& clock = PerRun<FrameClock>();
    return static_cast<float>(clock.Now(Clock::Scaled) - clock.sceneLoadTime);
}

std::int64_t Time::FrameCount() { return PerRun<FrameClock>().Frame(); }

}  // namespace Engine
