/*
 * Starts routines on a component that run an action once or repeatedly after a wait in seconds.
 */
#include "foundation/timing/component_timers.h"

namespace Orvik::ComponentTimerExtensions {

namespace {

Routine ExecuteAfterTime(Action theDelegate, float time) {
    co_await Seconds(time);
    theDelegate();
}

// Has no end of its own, so it runs until it is stopped from outside. Each new wait begins after
// the action has returned.
Routine ExecuteRepeatingTime(Action theDelegate, float time) {
    while (true) {
        co_await Seconds(time);
        theDelegate();
    }
}

}  // namespace

Subscription Invoke(Component& me, Action theDelegate, float time) {
    return me.StartRoutine(ExecuteAfterTime(std::move(theDelegate), time));
}

Subscription InvokeRepeating(Component& me, Action theDelegate, float time) {
    return me.StartRoutine(ExecuteRepeatingTime(std::move(theDelegate), time));
}

}  // namespace Orvik::ComponentTimerExtensions
