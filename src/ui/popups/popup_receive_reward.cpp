/*
 * Claims the products, passes the results to the reward views and, if asked, closes itself after a
 * while.
 */
#include "ui/popups/popup_receive_reward.h"

#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PopupReceiveReward);

void PopupReceiveReward::SetReward(const std::vector<Product>& products) {
    const std::vector<ClaimedProduct> claimed = PlayerData().Claim(products);
    ShowOneInEach(rewards, {claimed.begin(), claimed.end()});

    // Stops the timer of an earlier reward, which would otherwise cut short the display of this
    // one.
    closeTimer_.Dispose();
    if (timeClose <= 0) return;
    closeTimer_ = After(timeClose, [this] {
        // `Close` takes the top popup, which may be another by now.
        if (ScreenRoot().popupManager->GetCurrentPopup() == this) Close();
    });
}

}  // namespace Orvik
