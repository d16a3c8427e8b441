/*
 * Runs actions after a time, in the next frame, after a debounce or once an interstitial has gone.
 * Most entry points start a routine and return its handle. Only the debounce keeps shared state,
 * its slots, and its countdown routine relies on `ActionDelay` having filled the slot first.
 */
#include "foundation/timing/deferred_calls.h"

#include "core/kernel/kernel.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {

namespace OrvikExtensions {
namespace {

struct DebounceSlots {
    struct Slot {
        /// The slot is idle while this is not above 0.
        float remaining = -1;
        Action action;
    };

    std::array<Slot, 5> slots;
};

// `at` throws for an index outside the five slots.
DebounceSlots::Slot& SlotAt(int index) { return PerRun<DebounceSlots>().slots.at(index); }

}  // namespace

Subscription Timer(float timer, Action action) { return StartTimer(timer, std::move(action)); }

Subscription TimerUnscale(float timer, Action action) { return StartTimer(timer, std::move(action), Clock::Real); }

Routine IeTimer(float timer, Action action) {
    co_await Seconds(timer);
    action();
}

Subscription ExecuteInNextFrame(Action action) { return StartFrameRoutine(IeExecuteInNextFrame(std::move(action))); }

Completion IoExecuteInNextFrame(Action action) {
    return Completion::FromFrameRoutine([action = std::move(action)] { return IeExecuteInNextFrame(action); });
}

Routine IeExecuteInNextFrame(Action action) {
    co_await NextFrame();
    if (action) action();
}

void ActionDelay(Action action, int index, float delay) {
    auto& slot = SlotAt(index);
    // Stores the new delay and tests the old one in a single step. A positive old value means that
    // a countdown is already running and will see the new time: with a delay of 0.5, a second call
    // after 0.3 seconds makes the first action run at about 0.8.
    if (std::exchange(slot.remaining, delay) > 0) return;
    slot.action = std::move(action);
    StartFrameRoutine(IeSaveDelay(index));
}

Routine IeSaveDelay(int index) {
    auto& slot = SlotAt(index);
    while (slot.remaining > 0) {
        slot.remaining -= Time::Delta();
        co_await NextFrame();
    }
    // The slot is idle by now, so a call from inside the action overwrites `slot.action`; the copy
    // keeps the running function alive.
    const Action action = slot.action;  // It may start this slot again.
    action();
}

Subscription ExecuteAfterInterstitialClosed(Action action, float wait) {
    return StartFrameRoutine(IeExecuteAfterInterstitialClosed(std::move(action), wait));
}

Routine IeExecuteAfterInterstitialClosed(Action action, float wait) {
    co_await Seconds(wait);
    // The check below comes before any further wait, so with no interstitial showing the action
    // runs at once.
    const Ref<AdsManager> ads = Kernel::Resolve<AdsManager>();
    while (ads->IsIntersShowing()) co_await NextFrame();
    action();
}

}  // namespace OrvikExtensions

}  // namespace Orvik
