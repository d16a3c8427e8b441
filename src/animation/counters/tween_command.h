#pragma once

#include "foundation/prelude.h"

namespace Orvik {

ENGINE_ENUM(TextTweenType, Set, Add, TweenTo);

/// Tells the coin, gem or score counters what to show.
struct TweenCommand {
    TextTweenType TweenType = TextTweenType::Set;
    int Value = 0;
};

}  // namespace Orvik
