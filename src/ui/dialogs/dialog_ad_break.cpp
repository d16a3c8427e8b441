/*
 * Pauses the game, counts down in real seconds, then closes into an interstitial and an optional
 * reward. Show takes the pause and starts the countdown, and Close releases it last. When the
 * dialog is disabled without Close, OnDisable releases it instead; holdsPause_ tells the two cases
 * apart.
 */
#include "ui/dialogs/dialog_ad_break.h"

#include "core/kernel/kernel.h"
#include "core/settings/game_setting.h"
#include "economy/rewards/reward_steps.h"
#include "economy/rewards/reward_view.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {

ENGINE_REGISTER(DialogAdBreak);

void DialogAdBreak::OnKernelLoaded() {
    const std::optional<Product>& reward = GameSetting().adBreakReward;
    if (rewardView && reward) rewardView->SetData(*reward);
}

void DialogAdBreak::Show() {
    BaseDialog::Show();
    // An inactive dialog could not run the countdown that ends the pause, so none is taken.
    if (!IsActiveAndEnabled()) return;
    holdsPause_ = true;
    Pause().Set(true);
    StartRoutine(CountDown());
}

Routine DialogAdBreak::CountDown() {
    // A waitTime of 3 shows 3, 2, 1 and 0 for a second each, so it closes after 4 seconds; a
    // negative one counts as 0.
    for (int left = std::max(waitTime, 0); left >= 0; --left) {
        OrvikExtensions::OnChanged(countDown, left);
        co_await RealSeconds(1);
    }
    Close();
}

void DialogAdBreak::Close() {
    // The close button and the countdown can both arrive here, and only the first may bring the ad
    // and the reward.
    if (!IsShown()) return;
    // The game stays paused until the ad has been asked for.
    holdsPause_ = false;
    // Deactivates the node and so runs OnDisable, which finds the flag cleared and leaves the
    // pause alone.
    BaseDialog::Close();
    Guarded("an ad break", [] {
        if (const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>()) {
            using namespace Vostrel;
            ads->ShowInterstitial(VostrelLogCreator::CreateDefaultLogInterstitial(ParameterValue::ad_break),
                                  /*isOnFocus=*/false, /*conditionLevel=*/false);
        }
        if (const auto reward = GameSetting().adBreakReward) RewardSteps::Grant(*RewardSteps::Gift(*reward));
    });
    Pause().Set(false);
}

void DialogAdBreak::OnDisable() {
    if (std::exchange(holdsPause_, false)) Pause().Set(false);
}

}  // namespace Orvik
