/*
 * Mirrors one subscription on its bindings and takes its reward, either from the buttons or by
 * itself on activation. Both ways end in TakeAndShowSubscriptionReward, which grants, then saves,
 * then shows.
 */
#include "economy/shop/widgets/subscription_toggle.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/show_reward_input.h"
#include "engine/ui/controls/button.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(SubscriptionToggle);
ENGINE_REGISTER_METHODS(SubscriptionToggle, TakeReward);

void TakeAndShowSubscriptionReward(int key, RewardTypeFlag rewardTypeFlag) {
    using View = BaseFrameworkView;
    // A click while nothing is ready ends here, so TakeReward and the buttons need no check of
    // their own.
    if (!View::IsSubscriptionReadyTake(key)) return;

    TradeLog log;
    const std::vector<ClaimedProduct> claimed = View::TakeSubscriptionReward(key, log);
    View::PlayerData().Save();
    View::DailyData().Save();
    // Placed after the saves, so that both records are written even when no product came out; only
    // the showing needs one.
    if (claimed.empty()) return;

    // The products are the player's already, so the trade is one that has been carried out.
    const auto trade = std::make_shared<Trade>(Product::Free(), Trade::ProductList(claimed.begin(), claimed.end()), log,
                                               std::nullopt, /*claimed=*/true, /*spent=*/true);
    trade->CheckLog();
    View::ScreenRoot().ShowReward(std::make_shared<ShowRewardInput>(trade, rewardTypeFlag, /*byAds=*/true));
}

void SubscriptionToggle::OnKernelLoaded() {
    ForEachPresent(btnTakeReward,
                   [this](Button& button) { button.Clicked.Subscribe([this] { TakeReward(); }).AddTo(*this); });
}

void SubscriptionToggle::OnEnable() {
    const auto follow = [this](int changed) {
        // The event carries the key of whichever subscription was activated, so other keys are
        // ignored.
        if (changed != key) return;
        UpdateView();
        if (autoTakeReward) TakeReward();
    };
    SubjectController::SubscriptionActivated().Subscribe(follow).AddTo(UntilDisabled());
    // Activations that came while this was disabled were not heard, so the bindings are brought up
    // to date here.
    UpdateView();
}

void SubscriptionToggle::UpdateView() {
    OrvikExtensions::OnChanged(bindOnActives, IsSubscriptionActive(key));
    OrvikExtensions::OnChanged(bindReadyTakes, IsSubscriptionReadyTake(key));
    // A negative entry is shown as 0: -1 becomes 0, while 5 stays 5.
    OrvikExtensions::OnChanged(bindDayActives, std::max(PlayerData().subscription[key], 0));
}

}  // namespace Orvik
