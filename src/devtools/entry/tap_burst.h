#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Button;
}

namespace Orvik {

/// Runs `action` after each run of at least `count` taps on the button, for as long as `owner` lives. A run ends when
/// no tap has come for `milliseconds` of real time, so it also ends while the game is paused.
void OnTapBurst(Component& owner, Button& button, int count, float milliseconds, Action action);

}  // namespace Orvik
