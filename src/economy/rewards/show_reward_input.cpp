/*
 * Picks the product that a presentation shows, with a free one as fallback, and posts the matching
 * claim logs.
 */
#include "economy/rewards/show_reward_input.h"

namespace Orvik {

Product ShowRewardInput::ShownProduct() const { return Require(trade).Product().value_or(Product::Free()); }

void ShowRewardInput::PostClaimLogs(bool claimedByAds) const {
    for (const auto& record : claimedByAds ? logWhenAdsClaim : logWhenClaim) {
        if (record) record->Post();
    }
}

}  // namespace Orvik
