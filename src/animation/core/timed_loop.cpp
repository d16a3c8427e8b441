/*
 * Builds waits and frame-by-frame loops on one core, `TimedLoop`, which the other two loops await
 * after settling for themselves the case of no duration.
 */
#include "animation/core/timed_loop.h"

namespace Orvik {

Wait WaitIfPositive(float seconds, Clock clock) {
    return seconds > 0 ? Seconds(seconds, clock) : Until([] { return true; });
}

Routine TimedLoop(float seconds, FirstStep first, std::function<void(float)> step, Clock clock) {
    for (float elapsed = 0; elapsed < seconds;) {
        if (first == FirstStep::NextFrame) co_await NextFrame();
        elapsed += Time::Delta(clock);
        step(TimeFraction(elapsed, seconds));
        if (first == FirstStep::Now) co_await NextFrame();
    }
}

Routine TrailingLoop(float seconds, FirstStep first, std::function<void(float)> step, Clock clock) {
    if (seconds <= 0) step(1);
    // `before` lags one frame behind, so shares of 0.4, 0.8 and 1 reach `step` as 0, 0.4 and 0.8.
    float before = 0;
    co_await TimedLoop(seconds, first, [&](float share) { step(std::exchange(before, share)); }, clock);
}

Routine TimedBlend(float seconds, FirstStep first, std::function<void(float)> step) {
    if (seconds > 0) {
        co_await TimedLoop(seconds, first, std::move(step));
    } else {
        step(1);
    }
}

}  // namespace Orvik
