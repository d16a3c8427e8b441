#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Of a reward that a player works towards.
ENGINE_ENUM(RewardState, NotAvailable = 0, InProgress = 1, Ready = 2, Taken = 4);
ENGINE_FLAGS(RewardState);

}  // namespace Orvik
