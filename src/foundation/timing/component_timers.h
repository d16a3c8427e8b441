#pragma once

#include "foundation/prelude.h"

/// Timers in game time which, unlike `After` and `Every`, end when their component is disabled.
namespace Orvik::ComponentTimerExtensions {

Subscription Invoke(Component& me, Action theDelegate, float time);
/// The first run comes after the first wait.
Subscription InvokeRepeating(Component& me, Action theDelegate, float time);

}  // namespace Orvik::ComponentTimerExtensions
