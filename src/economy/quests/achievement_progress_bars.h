#pragma once

#include "economy/quests/quest_item_view.h"

namespace Orvik {

class PlayerPrefInt;
class TweenDisplayScript;

/// One bar for all the tiers of an achievement. The ladder starts again when the last has been claimed.
class AchievementProgressBar : public BaseFrameworkView {
public:
    int key = 0;
    Ref<Vostrel::InterstitialLogDataView> logShowInterstitial;
    std::vector<Ref<TweenDisplayScript>> progressFill;
    std::vector<Ref<Button>> takeButtons;
    std::vector<Ref<Button>> openDoubleAdsButton;
    /// These three have an entry for each tier.
    IndexBindings finishStateBindings;
    IndexBindings rewardAmountBindings;
    IndexBindings conditionBindings;
    bool showReward = true;
    float adsMultiple = 2;
    /// For the tiers before the last, and for the last.
    RewardTypeFlag rewardTypeFlag1 = RewardTypeFlag::ClaimInstantInPopup;
    RewardTypeFlag rewardTypeFlag2 = RewardTypeFlag::ClaimInstantInPopup;
    std::shared_ptr<AchievementItem> achievementItem;
    /// The scaled seconds before the animated bar counts.
    float delay = 0;

    void SetUp();
    virtual void UpdateCurrentProgress();
    /// A `RewardState` for each state binding, were the progress `value`.
    std::vector<int> GetStates(int value) const;

    /// Both claim the current tier if it has been reached. `OpenMultiple` moves the bar on only after the presentation.
    void Claim();
    void OpenMultiple();
    void AfterClaim();

protected:
    void Register() override;
    void OnEnable() override { UpdateCurrentProgress(); }

    /// Also restarts a ladder that has been claimed to its end.
    int SettleProgress();
    void ShowStates(int value);

private:
    bool PresentTier(Action afterClaim);

    ENGINE_TYPE(AchievementProgressBar, BaseFrameworkView,
                (key, logShowInterstitial, progressFill, takeButtons, openDoubleAdsButton, finishStateBindings,
                 rewardAmountBindings, conditionBindings, showReward, adsMultiple, rewardTypeFlag1, rewardTypeFlag2,
                 delay))
};

/// Counts up from what it last showed, in this run or an earlier one, and then opens the reward of a reached tier.
class AchievementProgressBarWithAnim : public AchievementProgressBar {
public:
    int LastValue() const;
    void SetLastValue(int value);
    void UpdateCurrentProgress() override;

private:
    PlayerPrefInt LastShown() const;
    void CountTo(int progress);

    Subscription pending_;

    ENGINE_TYPE(AchievementProgressBarWithAnim, AchievementProgressBar, ())
};

}  // namespace Orvik
