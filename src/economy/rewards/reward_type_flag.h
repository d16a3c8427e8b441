#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// How a reward is presented and claimed.
ENGINE_ENUM(RewardTypeFlag, ClaimInstantInPopup = 1, ClaimMultipleWithAdsPopup = 2, ClaimQuietly = 4, IsReward = 8,
            IsOpenBox = 16, IsCurrencyAnim = 32, CustomClaimScript = 64, ClaimInDialogAddCurrency = 128);
ENGINE_FLAGS(RewardTypeFlag);

}  // namespace Orvik
