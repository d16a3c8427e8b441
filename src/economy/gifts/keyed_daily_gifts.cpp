/*
 * Ties gifts and node visibility to integer counters in the day's record, looked up by key. A
 * counter at 0 keeps the enabler active; taking the custom gift sets it to 1, which blocks a
 * second claim. The challenge popup instead uses its counter as a position in the reward list and
 * raises it after each payment.
 */
#include "economy/gifts/keyed_daily_gifts.h"

#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/game_setting.h"
#include "economy/gifts/popup_daily_reward.h"
#include "economy/products/product_records.h"
#include "economy/rewards/claim_scripts.h"
#include "economy/rewards/free_rewards.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(CustomDailyPropertyEnabler, CustomDailyGiftClaimScript, DependencyPopupWin_DailyChallenger);
ENGINE_REGISTER_METHODS(CustomDailyGiftClaimScript, TakeReward);

Reactive<int>& CustomDailyPropertyEnabler::Property() const { return ShortHand::GetDailyDataCustomProperty(key); }

void CustomDailyPropertyEnabler::OnKernelLoaded() {
    // Without a subscription the state is worked out once here, and later changes show only when
    // OnChange is called directly, as TakeReward does.
    if (!subscribe) return OnChange();
    Property().Subscribe([this] { OnChange(); }).AddTo(*this);
}

void CustomDailyPropertyEnabler::OnChange() {
    const bool active = Property().Value() == 0;
    if (activeThis) GetNode().SetActive(active);
    OrvikExtensions::OnChanged(onActives, active);
}

void CustomDailyGiftClaimScript::OnKernelLoaded() {
    CustomDailyPropertyEnabler::OnKernelLoaded();
    if (takeButton) takeButton->Clicked.Subscribe([this] { TakeReward(); }).AddTo(*this);
}

void CustomDailyGiftClaimScript::Reset() { takeButton = GetComponent<Button>(); }

void CustomDailyGiftClaimScript::TakeReward(int /*multiple*/) {
    if (Property().Value() != 0) return;
    const CustomDailyGift* gift = GameSetting().GetCustomDailyGift(key);
    if (!gift || gift->rewards.empty()) return Log::Error(fmt::format("there is no daily gift {}", key));

    // The log entry is built from the first reward alone, although the whole list is traded; the
    // empty check above makes front() valid.
    const TradeLog earnLog = EarnLogOf(gift->rewards.front(), kDailyGiftItemType, placement, logName);
    const auto input = std::make_shared<ShowRewardInput>(
        std::make_shared<Trade>(Product::Free(), gift->rewards, earnLog), rewardTypeFlag);
    input->CustomClaimScript = customClaimScript;

    // Set before the reward is handed over, so a second call made during the handover stops at the
    // check above.
    Property().Set(1);
    if (rewardTypeFlag == RewardTypeFlag::CustomClaimScript && customClaimScript) {
        customClaimScript->Handler(input);
    } else {
        ScreenRoot().ShowReward(input);
    }
    DailyData().Save();
    SubjectController::NotifyEvent().Publish(NotifyEnum::All);
    SubjectController::OnAdsRewarded().Publish(key);
    OnChange();
}

void DependencyPopupWin_DailyChallenger::OnShow() {
    const BaseCurrentGameSetting* setting = BaseGameController().BaseCurrentGameSetting();
    if (!setting || setting->dailyChallengerRewards.empty()) return Log::Error("the daily challenge has no rewards");

    const std::vector<ListProduct>& rewards = setting->dailyChallengerRewards;
    Reactive<int>& shows = ShortHand::GetDailyDataCustomProperty(dailyDataEnum);
    // The clamp makes the last entry repeat: with 3 rewards, a count of 1 picks entry 1 and a
    // count of 5 picks entry 2. An entry without products makes at() throw before anything is
    // claimed or counted.
    const Product reward = rewards[std::clamp(shows.Value(), 0, Count(rewards) - 1)].products.at(0);
    PlayerData().Claim(reward);
    if (rewardView) rewardView->SetData(reward);
    shows.Set(shows.Value() + 1);
}

}  // namespace Orvik
