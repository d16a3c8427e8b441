#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Of something that can be unlocked and worn.
ENGINE_ENUM(UnlockEquipState, None = 0, Locked = 1, Unlocked = 2, Equipped = 4, Current = 8, Indicate = 16,
            ReadyToUnlock = 32);
ENGINE_FLAGS(UnlockEquipState);

}  // namespace Orvik
