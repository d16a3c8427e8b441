#pragma once

#include "binding/core/toggle_script.h"
#include "economy/rewards/reward_type_flag.h"
#include "ui/popups/base_popup.h"

/// What is given by the count of one of the day's custom properties.

namespace Orvik {

class CustomClaimScript;
class RewardView;

/// Is active for as long as the day's custom property `key` is 0.
class CustomDailyPropertyEnabler : public BaseFrameworkView {
public:
    int key = 0;
    bool activeThis = true;
    Toggles onActives;
    /// Otherwise the property is read once.
    bool subscribe = true;

    Reactive<int>& Property() const;
    void OnChange();

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(CustomDailyPropertyEnabler, BaseFrameworkView, (key, activeThis, onActives, subscribe))
};

/// Gives the game setting's custom daily gift of its key, once a day.
class CustomDailyGiftClaimScript : public CustomDailyPropertyEnabler {
public:
    Ref<Button> takeButton;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    Ref<CustomClaimScript> customClaimScript;
    std::string logName = "daily_custom_reward";
    int placement = 0;

    void TakeReward(int multiple = 1);
    /// An editing aid: takes the button of this node.
    void Reset();

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(CustomDailyGiftClaimScript, CustomDailyPropertyEnabler,
                (takeButton, rewardTypeFlag, customClaimScript, logName, placement))
};

/// Pays the next of the daily challenge's rewards each time the win popup is shown. The last one repeats.
class DependencyPopupWin_DailyChallenger : public BasePopupDependency {
public:
    Ref<RewardView> rewardView;
    /// The day's custom property that counts the shows.
    int dailyDataEnum = 0;

    void OnShow() override;

    ENGINE_TYPE(DependencyPopupWin_DailyChallenger, BasePopupDependency, (rewardView, dailyDataEnum))
};

}  // namespace Orvik
