#pragma once

#include <cstdint>

namespace Engine {

/// Scaled time is game time, which stands still at time scale 0. Real time runs on regardless.
enum class Clock : int { Scaled, Real };

namespace Time {

float Scale();
/// Takes effect with the next frame. A negative scale is 0.
void SetScale(float scale);

/// The length of the current frame. The scaled one covers at most a third of a second of real time.
float Delta(Clock clock = Clock::Scaled);
float RealDelta();

/// Seconds since the world began, at the start of the current frame.
float Now(Clock clock = Clock::Scaled);
float RealNow();
/// Scaled seconds since a scene was last loaded on its own.
float SinceSceneLoad();

/// 0 before the first frame.
std::int64_t FrameCount();

}  // namespace Time
}  // namespace Engine
