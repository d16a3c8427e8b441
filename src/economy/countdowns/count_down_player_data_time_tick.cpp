/*
 * Tells the bound views once a second how many seconds are left of each time window, and starts a
 * window's finish actions at each update that finds none left.
 */
#include "economy/countdowns/count_down_player_data_time_tick.h"

#include "core/saves/reactive_player_data.h"

namespace Orvik {

ENGINE_REGISTER(TimeTickBind, CountDownPlayerDataTimeTick);
ENGINE_REGISTER_METHODS(CountDownPlayerDataTimeTick, StartCountDown);

void CountDownPlayerDataTimeTick::OnEnable() {
    if (countDownOnEnable) StartCountDown();
}

void CountDownPlayerDataTimeTick::StartCountDown() {
    // Armed before the first update, whose actions may hide this view or start it again.
    disposable_.Dispose();
    disposable_ = Every(1, [this] { Update(); }).AddTo(UntilDisabled());
    Update();
}

void CountDownPlayerDataTimeTick::Update() {
    constexpr double kLongest = std::numeric_limits<int>::max();
    const DateTime now = DateTime::Now();
    for (const TimeTickBind& window : timeTicks) {
        const TimeSpan left = PlayerData().CustomDateTime.at(window.timeTickKey) - now;
        // With 4.2 seconds left this gives 5, and half a second past the end it gives 0. The clamp
        // comes before the cast, which is undefined for a number that an int can't hold.
        const int seconds = static_cast<int>(std::clamp(left.TotalSeconds() + 1, 0.0, kLongest));
        OrvikExtensions::OnChanged(window.bindings, seconds);
        if (seconds == 0) BaseActionScriptListExtensions::StartAction(window.onCountDownFinish);
    }
}

}  // namespace Orvik
