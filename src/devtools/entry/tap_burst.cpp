/*
 * Counts clicks and restarts a timer on each one, so the length of a run is judged when the timer
 * at last runs out.
 */
#include "devtools/entry/tap_burst.h"

#include "engine/ui/controls/button.h"

namespace Orvik {

void OnTapBurst(Component& owner, Button& button, int count, float milliseconds, Action action) {
    struct Burst {
        int taps = 0;
        Subscription silence;
    };
    // Shared, because both lambdas must see the same count and timer after this function has
    // returned.
    const auto burst = std::make_shared<Burst>();

    const auto end = [burst, count, action = std::move(action)] {
        // Zeroed before the action runs, so the next run starts from nothing.
        const int taps = std::exchange(burst->taps, 0);
        burst->silence = {};
        if (taps < count) return;
        action();
        Log::Info(fmt::format("DoubleClick Detected! Count:{}", taps));
    };
    const auto tap = [&owner, burst, end, seconds = milliseconds / 1000] {
        ++burst->taps;
        // Drops the timer of the previous tap. With 2000 milliseconds, taps at 0 and 1.5 seconds
        // end the run at 3.5, not at 2.
        burst->silence.Dispose();
        burst->silence = owner.After(seconds, end, Clock::Real);
    };
    button.Clicked.Subscribe(tap).AddTo(owner);
}

}  // namespace Orvik
