#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The game's answer to whether a tutorial should point at a button.
ENGINE_ENUM(ValidEnum, NotValid, Valid, Skip);

}  // namespace Orvik
