#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Of something that can be unlocked and worn.
ENGINE_ENUM(UnlockEquipState, None = 0, Locked = 1, Unlocked = 2, Equipped = 4, Current = 8, Indicate = 16,
            ReadyToUnlock = 32);
ENGINE_FLAGS(UnlockEquipState);

/// Of a level or a stage on a map.
ENGINE_ENUM(LevelSelectState, None = 0, Locked = 1, Unlocked = 2, Passed = 4, Current = 8, Indicate = 16,
            ReadyToUnlock = 32);
ENGINE_FLAGS(LevelSelectState);

/// Of the current milestone of a track.
ENGINE_ENUM(ProgressState, NotActive = 0, InProgress = 1, Ready = 2, Taken = 4, CompleteAll = 8);
ENGINE_FLAGS(ProgressState);

ENGINE_ENUM(RewardState, NotAvailable = 0, InProgress = 1, Ready = 2, Taken = 4);
ENGINE_FLAGS(RewardState);

}  // namespace Orvik
