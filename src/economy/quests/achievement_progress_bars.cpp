/*
 * Drives one bar for all tiers of an achievement, from showing progress to handing over the
 * reward. Register finds the record and fills in thresholds and amounts; UpdateCurrentProgress
 * then settles the progress and pushes a state for each tier. Claim and OpenMultiple both go
 * through PresentTier and differ in when AfterClaim refreshes the bar. The animated bar starts
 * from a value kept in the preferences, counts to the present one and then calls OpenMultiple.
 */
#include "economy/quests/achievement_progress_bars.h"

#include "animation/counters/tween_display_script.h"
#include "binding/indexes/reward_state.h"
#include "core/events/subject_controller.h"
#include "core/preferences/player_prefs.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/game_setting.h"
#include "economy/rewards/free_rewards.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr int kAchievementItemType = 7;

// Pairs bindings and values by position and stops at the shorter list: 3 bindings given 5 values
// show the first 3.
void PushEach(const IndexBindings& bindings, const std::vector<int>& values) {
    for (int i = 0; i < std::min(Count(bindings), Count(values)); ++i) {
        if (IsPresent(bindings[i])) bindings[i]->OnChanged(values[i]);
    }
}

}  // namespace

ENGINE_REGISTER(AchievementProgressBar, AchievementProgressBarWithAnim);
ENGINE_REGISTER_METHODS(AchievementProgressBar, UpdateCurrentProgress, Claim, OpenMultiple);

void AchievementProgressBar::Register() {
    achievementItem = FindQuestItem(GameSetting().achievementItems, key);
    // A record without tiers counts as not found, because SetUp takes thresholds.back(), which
    // needs at least one.
    if (achievementItem && achievementItem->rewards.empty()) achievementItem.reset();
    if (!achievementItem) return Log::Error(fmt::format("there is no achievement {}", key));

    SetUp();
    ForEachPresent(takeButtons, [this](Button& button) { button.Clicked.Subscribe([this] { Claim(); }).AddTo(*this); });
    ForEachPresent(openDoubleAdsButton,
                   [this](Button& button) { button.Clicked.Subscribe([this] { OpenMultiple(); }).AddTo(*this); });
}

void AchievementProgressBar::SetUp() {
    if (!achievementItem) return;
    std::vector<int> amounts;
    std::vector<int> thresholds;
    for (const Product& tier : achievementItem->rewards) {
        amounts.push_back(tier.amount);
        thresholds.push_back(tier.parameter);
    }
    // The last tier's threshold is the target of the whole bar: tiers at 10, 30 and 60 give 60.
    ForEachPresent(progressFill, [&](TweenDisplayScript& fill) { fill.SetTarget(thresholds.back()); });
    PushEach(rewardAmountBindings, amounts);
    PushEach(conditionBindings, thresholds);
}

// Needs achievementItem, which both callers check first. Once the current index reaches the number
// of tiers, say 3 of 3, both saved entries go back to 0 before the progress is read, so the result
// belongs to the new round.
int AchievementProgressBar::SettleProgress() {
    if (achievementItem->CurrentIndex() >= Count(achievementItem->rewards)) {
        PlayerData().achievementChecker.Set(key, 0);
        PlayerData().achievementData.Set(key, 0);
    }
    return achievementItem->IncrementProgressValue();
}

void AchievementProgressBar::UpdateCurrentProgress() {
    if (!achievementItem) return;
    const int progress = SettleProgress();
    ForEachPresent(progressFill, [progress](TweenDisplayScript& fill) { fill.SetTo(progress); });
    ShowStates(progress);
}

std::vector<int> AchievementProgressBar::GetStates(int value) const {
    std::vector<int> states;
    for (int tier = 0; achievementItem && tier < Count(finishStateBindings); ++tier) {
        // The threshold is tested before the claim, so during a count even a claimed tier shows as
        // Taken only when the value reaches it. With conditions 10, 30 and 60, a current index of
        // 1 and a value of 35, the states are Taken, Ready and NotAvailable, pushed as 4, 2 and 0.
        const bool reached = value >= achievementItem->GetIncreConditionByIndex(tier);
        const RewardState ifReached = tier < achievementItem->CurrentIndex() ? RewardState::Taken : RewardState::Ready;
        states.push_back(static_cast<int>(reached ? ifReached : RewardState::NotAvailable));
    }
    return states;
}

void AchievementProgressBar::ShowStates(int value) { PushEach(finishStateBindings, GetStates(value)); }

// Returns false, with nothing changed, when there is no record, the tier is not complete or none
// is left.
bool AchievementProgressBar::PresentTier(Action afterClaim) {
    if (!achievementItem || achievementItem->GetCurrentState() != QuestState::Complete) return false;
    const int tiersLeft = Count(achievementItem->rewards) - achievementItem->CurrentIndex();
    if (tiersLeft <= 0) return false;

    // The reward, its log and the count of tiers left are taken before FillData, so they belong to
    // the tier being claimed.
    const Product reward = achievementItem->GetReward();
    const TradeLog earnLog = EarnLogOf(reward, kAchievementItemType, static_cast<int>(LogPlacement::Achievement),
                                       achievementItem->LogName());
    const RewardTypeFlag flag = tiersLeft == 1 ? rewardTypeFlag2 : rewardTypeFlag1;
    achievementItem->FillData();
    ScreenRoot().ShowReward(FreeRewardInput(reward, earnLog, flag, adsMultiple, logShowInterstitial),
                            std::move(afterClaim));
    return true;
}

void AchievementProgressBar::Claim() {
    // The empty callback is enough here, since the save and the refresh follow at once without
    // waiting for the presentation.
    if (!PresentTier({})) return;
    SubjectController::OnNext(GameActionEvent::SavePlayerData);
    AfterClaim();
}

void AchievementProgressBar::OpenMultiple() {
    // The callback captures this bar by plain pointer and runs later, hence WhileAlive.
    PresentTier(WhileAlive([this] { AfterClaim(); }));
}

void AchievementProgressBar::AfterClaim() {
    Require(achievementItem).LogFirebase();
    NotifyAllAfterClaim(*this);
    // A virtual call: on the animated bar it starts another count, which may open the next reached
    // tier.
    UpdateCurrentProgress();
}

PlayerPrefInt AchievementProgressBarWithAnim::LastShown() const {
    // Key 3 gives "achievement_3", so animated bars with the same key share their last value.
    return PlayerPrefInt(fmt::format("achievement_{}", key));
}

int AchievementProgressBarWithAnim::LastValue() const { return LastShown().Value(); }

void AchievementProgressBarWithAnim::SetLastValue(int value) { LastShown().SetValue(value); }

void AchievementProgressBarWithAnim::UpdateCurrentProgress() {
    if (!achievementItem) return;
    const int progress = SettleProgress();
    ForEachPresent(progressFill, [this](TweenDisplayScript& fill) { fill.SetTo(LastValue()); });
    ShowStates(LastValue());

    // Drops a delay or an end of count still waiting from an earlier refresh, so that two never
    // run side by side.
    pending_.Dispose();
    pending_ = After(delay, [this, progress] { CountTo(progress); });
    // Stored before the count has run, so a bar closed midway does not repeat it. The old value
    // must already have been shown above.
    SetLastValue(progress);
}

void AchievementProgressBarWithAnim::CountTo(int progress) {
    const auto onCount = [self = Ref(this)](int shown) {
        if (self) self->ShowStates(shown);
    };
    float seconds = 0;
    ForEachPresent(progressFill, [&](TweenDisplayScript& fill) {
        // The slowest fill sets the wait: 0.5 and 1.2 seconds give 1.2, and no fills give 0.
        seconds = std::max(seconds, fill.TweenToWithAction(progress, onCount));
    });
    pending_ = After(seconds, [this] {
        // No check of the tier is needed, since PresentTier refuses one that is not complete. A
        // bar hidden by now opens nothing.
        if (IsActiveAndEnabled()) OpenMultiple();
    });
}

}  // namespace Orvik
