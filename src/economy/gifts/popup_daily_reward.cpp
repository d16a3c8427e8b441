/*
 * Runs the check-in calendar from its own copy of the daily rewards. Register loads that list and
 * wires the product action, the take button and the day views, whose claims all go through
 * TakeRewardAndNotify to TakeReward. A claim marks both the player's and the day's record, shows
 * the reward, saves, and redraws through UpdateStatus. Progress is read here but not advanced.
 */
#include "economy/gifts/popup_daily_reward.h"

#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/game_setting.h"
#include "economy/products/product_system_action.h"
#include "economy/rewards/free_rewards.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/hierarchy.h"
#include "sdk/analytics/fire_base_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr int kClickSound = 1;
constexpr char kLogName[] = "daily_reward";
/// Makes the reward popup open through its by-parameter animators.
constexpr int kOpenByParameter = 1;

}  // namespace

ENGINE_REGISTER(PopupDailyReward);
ENGINE_REGISTER_METHODS(PopupDailyReward, TakeReward, UpdateStatus);

void PopupDailyReward::Register() {
    BasePopup::Register();
    rewards_ = GameSetting().dailyCheckInRewards;
    SetUpDays();

    SubjectController::ProductSystemActionEvent()
        .Where([this](const ProductAction& action) {
            // An action that arrives while the popup's node is inactive is dropped, so it cannot
            // claim a gift behind a hidden popup.
            return action.index == static_cast<int>(ProductSystemAction::TakeDailyGift) && GetNode().ActiveSelf();
        })
        .Subscribe([this] { TakeRewardAndNotify(NotifyEnum::DailyGift); })
        .AddTo(*this);
    if (takeButton) takeButton->Clicked.Subscribe([this] { TakeRewardAndNotify(NotifyEnum::All); }).AddTo(*this);
}

void PopupDailyReward::SetUpDays() {
    if (rewards_.size() > items.size()) Log::Error("the calendar has more days than views");
    for (int day = 0; day < Count(items); ++day) {
        const Ref<DailyGiftItemView> view = items[day];
        if (!IsPresent(view)) continue;
        // Views and rewards are paired by index: with 7 views and 5 rewards, views 5 and 6 are
        // hidden and get no click handler.
        view->GetNode().SetActive(HasIndex(rewards_, day));
        if (!HasIndex(rewards_, day)) continue;
        view->Setup(rewards_[day], day, Count(rewards_) - 1);
        if (view->button) view->button->Clicked.Subscribe([this, view] { OnDayClicked(*view); }).AddTo(*this);
    }
}

void PopupDailyReward::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    UpdateStatus();
}

void PopupDailyReward::OnDayClicked(const DailyGiftItemView& view) {
    ShortHand::PlaySound(kClickSound);
    if (!PlayerData().dailyGiftChecked && view.IsCurrent()) TakeRewardAndNotify(NotifyEnum::DailyGift);
}

void PopupDailyReward::TakeRewardAndNotify(NotifyEnum badge) {
    TakeReward();
    // Published even when TakeReward returned early because the gift was already taken.
    SubjectController::NotifyEvent().Publish(badge);
}

const Product& PopupDailyReward::TodaysGift() const {
    // Progress beyond the list gives the last gift, so progress 9 with 7 rewards reads index 6. An
    // empty list leaves index 0 and at() throws, so callers check for rewards first.
    return rewards_.at(std::max(std::min(PlayerData().dailyGiftProgress, Count(rewards_) - 1), 0));
}

void PopupDailyReward::TakeReward() {
    CheckRegister();
    // The day's record comes first: loading it can begin a new day in the player's.
    ReactivePlayerDailyData& today = DailyData();
    ReactivePlayerData& player = PlayerData();
    if (player.dailyGiftChecked || rewards_.empty()) return;

    const Product gift = TodaysGift();
    const TradeLog earnLog = EarnLogOf(gift, kDailyGiftItemType, static_cast<int>(LogPlacement::DailyReward), logName);
    const auto input = FreeRewardInput(gift, earnLog, rewardTypeFlag, multi, logShowInterstitial);
    input->parameter = kOpenByParameter;
    input->log = kLogName;

    // Both flags are set before the reward is shown, so a claim triggered meanwhile returns at the
    // check above.
    player.dailyGiftChecked = today.dailyGiftChecked = true;
    // The day is captured by value, so the analytics event reports the claimed day even if
    // progress has changed when the callback runs.
    ScreenRoot().ShowReward(input, WhileAlive([this, day = player.dailyGiftProgress] { AfterClaim(day); }));
    player.Save();
    today.Save();
    UpdateStatus();
}

void PopupDailyReward::AfterClaim(int day) {
    UpdateStatus();
    Kernel::Resolve<FireBaseController>().LogEvent(kLogName, "day", day);
}

void PopupDailyReward::UpdateStatus() {
    const bool taken = DailyData().dailyGiftChecked;
    const int days = Count(rewards_);
    // After a claim the highlight moves to the next gift: with 7 days, progress 2 gives index 2
    // before the claim and 3 after it, while progress 6 stays at 6.
    const int highlighted = std::min(PlayerData().dailyGiftProgress + (taken ? 1 : 0), days - 1);

    if (border) border->SetActive(false);
    for (int day = 0; day < std::min(days, Count(items)); ++day) {
        if (!items[day]) continue;
        items[day]->SetBorder(day == highlighted);
        items[day]->UpdateStatus(days);
        if (border && day == highlighted)
            OrvikExtensions::SetParentAndExpand(border, items[day]->GetNode(), false, true);
    }

    if (rewardView && days > 0) rewardView->SetData(TodaysGift());
    if (rewardViewDouble && days > 0) rewardViewDouble->SetData(TodaysGift().Multiple(2));
    OrvikExtensions::OnChanged(onTaken, taken);
}

}  // namespace Orvik
