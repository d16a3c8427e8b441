#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Unlike `Seconds`, it does not cost a frame when there is nothing to wait for.
Wait WaitIfPositive(float seconds, Clock clock = Clock::Scaled);

/// With `Now` a loop steps and then waits a frame, so it ends a frame after its last step. With `NextFrame` it waits
/// and then steps.
enum class FirstStep : bool { Now, NextFrame };

/// Calls `step` once a frame with the share of `seconds` that has passed, this frame included. The last share is
/// exactly 1. For 0 seconds there is no step.
Routine TimedLoop(float seconds, FirstStep first, std::function<void(float share)> step, Clock clock = Clock::Scaled);
/// The same in game time, but for 0 seconds it steps to the end at once.
Routine TimedBlend(float seconds, FirstStep first, std::function<void(float share)> step);

/// The same with the share that had passed before this frame, so from 0 to just short of 1. For 0 seconds there is one
/// step, with 1.
Routine TrailingLoop(float seconds, FirstStep first, std::function<void(float share)> step,
                     Clock clock = Clock::Scaled);

}  // namespace Orvik
