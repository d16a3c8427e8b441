#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Of the current milestone of a track.
ENGINE_ENUM(ProgressState, NotActive = 0, InProgress = 1, Ready = 2, Taken = 4, CompleteAll = 8);
ENGINE_FLAGS(ProgressState);

}  // namespace Orvik
