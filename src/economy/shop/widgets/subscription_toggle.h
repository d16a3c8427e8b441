#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "economy/rewards/reward_type_flag.h"

namespace Engine {
class Button;
}

namespace Orvik {

/// Grants and saves the day's reward of a subscription, if it is ready, and then has it shown.
void TakeAndShowSubscriptionReward(int key, RewardTypeFlag rewardTypeFlag);

/// The state of one subscription, and the buttons that take its daily reward.
class SubscriptionToggle : public BaseFrameworkView {
public:
    int key = 0;
    Toggles bindOnActives;
    Toggles bindReadyTakes;
    /// Given the days that remain.
    IndexBindings bindDayActives;
    std::vector<Ref<Button>> btnTakeReward;
    /// Takes the first reward as soon as the subscription is bought.
    bool autoTakeReward = false;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;

    void UpdateView();
    void TakeReward() { TakeAndShowSubscriptionReward(key, rewardTypeFlag); }

protected:
    void OnKernelLoaded() override;
    void OnEnable() override;

    ENGINE_TYPE(SubscriptionToggle, BaseFrameworkView,
                (key, bindOnActives, bindReadyTakes, bindDayActives, btnTakeReward, autoTakeReward, rewardTypeFlag))
};

}  // namespace Orvik
