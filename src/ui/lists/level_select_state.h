#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Of a level or a stage on a map.
ENGINE_ENUM(LevelSelectState, None = 0, Locked = 1, Unlocked = 2, Passed = 4, Current = 8, Indicate = 16,
            ReadyToUnlock = 32);
ENGINE_FLAGS(LevelSelectState);

}  // namespace Orvik
