#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Calls that happen later. They belong to the world and fire even after the caller is gone, so a component adds the
/// handle to itself or wraps its action in `WhileAlive`.
namespace OrvikExtensions {

/// In game time, and never before the next frame.
Subscription Timer(float timer, Action action);
/// The same in real time.
Subscription TimerUnscale(float timer, Action action);
Routine IeTimer(float timer, Action action);

/// At any time scale. These three accept an empty action.
Subscription ExecuteInNextFrame(Action action);
Completion IoExecuteInNextFrame(Action action);
Routine IeExecuteInNextFrame(Action action);

/// Debounces in slot `index`, from 0 to 4: a call during the slot's countdown only restarts it, and the action that
/// runs at the end is the one that began it.
void ActionDelay(Action action, int index, float delay);
/// The countdown of a slot.
Routine IeSaveDelay(int index);

/// After `wait` seconds, in the first frame in which no interstitial is on screen.
Subscription ExecuteAfterInterstitialClosed(Action action, float wait);
Routine IeExecuteAfterInterstitialClosed(Action action, float wait);

}  // namespace OrvikExtensions

namespace OrvikQualityChecking {

/// A hook that is told the names of operations which should run only once.
inline void CheckDuplicateCall(std::string_view /*function*/) {}

}  // namespace OrvikQualityChecking

}  // namespace Orvik
