/*
 * Arms timers on the scheduler of the current run, as plain callbacks or as streams. Both streams
 * rest on a repeating timer and share its rules for period and clock.
 */
#include "engine/time/timers.h"

#include "engine/object/per_run.h"
#include "engine/time/scheduler.h"

namespace Engine {

Subscription StartTimer(float seconds, Action action, Clock clock) {
    return PerRun<Scheduler>().AddTimer(seconds, false, clock, std::move(action));
}

Subscription StartInterval(float seconds, Action action, Clock clock) {
    return PerRun<Scheduler>().AddTimer(seconds, true, clock, std::move(action));
}

Observable<> TimerStream(float seconds, Clock clock) {
    // `Take(1)` completes the stream after the first tick, and `Select` drops its count.
    return IntervalStream(seconds, clock).Take(1).Select([] { return Unit(); });
}

Observable<int> IntervalStream(float seconds, Clock clock) {
    return Observable<int>(Detail::ColdSource([seconds, clock](const Detail::SinkPtr& sink) {
        // The count lives in the callback, which is made anew for each subscription, so each
        // starts at 0.
        auto tick = [sink, count = 0]() mutable {
            const int value = count++;
            sink->Next(&value);
        };
        sink->Tie(StartInterval(seconds, std::move(tick), clock));
    }));
}

Observable<int> EveryFrame() { return IntervalStream(0, Clock::Real); }

}  // namespace Engine
