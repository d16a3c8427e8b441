#pragma once

#include "engine/reactive/observable.h"
#include "engine/time/time.h"

/// Timers that belong to the world. A component uses its own `After` and `Every`, which end when it is destroyed.

namespace Engine {

/// Runs `action` once, never before the next frame. Timers that are due together fire in the order of their arming.
Subscription StartTimer(float seconds, Action action, Clock clock = Clock::Scaled);

/// Runs `action` after each period, several times in a frame that is longer. A period of 0 or less is once a frame.
Subscription StartInterval(float seconds, Action action, Clock clock = Clock::Scaled);

/// One value after a delay, then completion.
Observable<> TimerStream(float seconds, Clock clock = Clock::Scaled);
/// 0, 1, 2 ... after each period.
Observable<int> IntervalStream(float seconds, Clock clock = Clock::Scaled);
/// 0, 1, 2 ... once a frame, from the next frame on and at any time scale.
Observable<int> EveryFrame();

}  // namespace Engine
