/*
 * Holds callbacks in a queue per run, sorted by due time in real seconds. `Post` adds to it, and
 * `DeliverCallbacks` runs from the front until it meets one that has to wait.
 */
#include "engine/services/services.h"

#include <map>

#include "engine/time/frame_clock.h"

namespace Engine::Services {
namespace {

struct Callback {
    std::int64_t postedInFrame;
    Action run;
};

struct Queue {
    /// By due time; a multimap keeps equal keys in the order of insertion.
    std::multimap<double, Callback> callbacks;
};

}  // namespace

void Post(Action callback, float realSeconds) {
    if (!callback) return;
    const FrameClock& clock = PerRun<FrameClock>();
    PerRun<Queue>().callbacks.emplace(clock.Due(realSeconds, Clock::Real),
                                      Callback{clock.Frame(), std::move(callback)});
}

void DeliverCallbacks() {
    const FrameClock& clock = PerRun<FrameClock>();
    auto& callbacks = PerRun<Queue>().callbacks;
    while (!callbacks.empty()) {
        const auto& [due, next] = *callbacks.begin();
        // A callback posted in this frame waits even with no delay, and holds back those behind
        // it, which keeps the order.
        if (next.postedInFrame == clock.Frame() || !clock.HasReached(due, Clock::Real)) return;
        // Taken out of the queue before it runs, so it may post further callbacks.
        Guarded("a service callback", callbacks.extract(callbacks.begin()).mapped().run);
    }
}

}  // namespace Engine::Services
