/*
 * Runs the countdown as one routine, whose handle countDown_ is shared by start and stop. A start
 * disposes of the earlier routine before it keeps the new one, so two never count at once. The
 * claim is the routine's last step, after the count and both of its outer delays.
 */
#include "binding/actions/count_down_action.h"

#include "animation/core/timed_loop.h"
#include "core/audio/audio_manager.h"
#include "core/saves/reactive_player_data.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(CountDownAction);
ENGINE_REGISTER_METHODS(CountDownAction, StartCountDown, StopCountDown);

void CountDownAction::OnEnable() {
    if (startOnEnable) StartCountDown();
}

void CountDownAction::StartCountDown() {
    Display(static_cast<float>(startValue));
    countDown_.Dispose();
    countDown_ = StartRoutine(CountDown());
}

void CountDownAction::StopCountDown() {
    countDown_.Dispose();
    Display(0);
    OrvikExtensions::OnChanged(enableOnCountingDown, false);
}

Routine CountDownAction::CountDown() {
    OrvikExtensions::OnChanged(enableOnCountingDown, true);
    co_await WaitIfPositive(delayStartCountDown);

    int lastWhole = startValue;
    // A start value of zero or less skips the loop, but the delays and the claim still follow.
    for (float value = static_cast<float>(startValue); value > 0; co_await NextFrame()) {
        value -= Time::Delta() * speed;
        // The exchange stores the new whole number and hands back the last one. From 10, a first
        // step to 9.98 floors to 9, so a rest and a tick come at once. The step below zero floors
        // to -1, which rests without a tick.
        if (const int whole = FloorToInt(value); whole != std::exchange(lastWhole, whole)) {
            co_await WaitIfPositive(delayEach);
            if (whole >= 0 && soundTick != 0) AudioManager().Play(soundTick);
        }
        // This comes after the rest, so the displays hold the earlier value meanwhile.
        Display(value);
    }

    OrvikExtensions::OnChanged(enableOnCountingDown, false);
    co_await WaitIfPositive(delayClaim);
    PlayerData().Claim(onFinishProduct);
}

void CountDownAction::Display(float value) {
    ForEachPresent(progresses, [value](ProgressScript& display) { display.OnChanged(value); });
}

}  // namespace Orvik
