#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The indexes of the `SystemAction` products that the framework carries out.
ENGINE_ENUM(ProductSystemAction, NoAds, TakeDailyGift);

}  // namespace Orvik
