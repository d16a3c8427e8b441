#pragma once

#include "binding/actions/input_action_scripts.h"
#include "economy/rewards/reward_type_flag.h"

namespace Engine {
class Button;
}

/// Actions that give the player something.

namespace Orvik {

class CustomClaimScript;
class IndexBindingScriptGetRewardsBase;

/// Gives a product for nothing, presented as `rewardTypeFlag` asks.
class ActionClaimProduct : public BaseActionScriptProduct {
public:
    /// The plain and the indexed start give nothing, so that a list cannot pay out by accident.
    bool safe = true;
    Ref<CustomClaimScript> customClaimScript;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    bool closeCurrentPopupOnRewarded = false;

    using BaseActionScriptProduct::StartAction;
    void StartAction() override;
    void StartAction(const Orvik::Product& product) override;

    ENGINE_TYPE(ActionClaimProduct, BaseActionScriptProduct,
                (safe, customClaimScript, rewardTypeFlag, closeCurrentPopupOnRewarded))
};

/// Gives its products without any presentation.
class ActionScriptAddProduct : public BaseActionScript {
public:
    std::vector<Product> products;
    /// Shows the first product from the start.
    Ref<RewardView> rewardBindings;
    float delay = 0;

    void DoAction() override;

protected:
    void Register() override;

    ENGINE_TYPE(ActionScriptAddProduct, BaseActionScript, (products, rewardBindings, delay))
};

/// Gives the product that its input describes, and lets buttons put it on.
class ActionScriptClaimEquipProduct : public BaseActionScriptInput {
public:
    std::vector<Ref<Button>> equipButton;
    bool autoClaimOnEnable = false;
    ActionScripts afterEquipActions;

    void DoAction() override;
    void EquipSwitch();

protected:
    void Register() override;
    void OnEnable() override;

private:
    void Claim();

    ENGINE_TYPE(ActionScriptClaimEquipProduct, BaseActionScriptInput,
                (equipButton, autoClaimOnEnable, afterEquipActions))
};

/// Multiplies rewards that are on show.
class ActionScriptMultiple : public BaseActionScript {
public:
    int multipleValue = 2;
    std::vector<Ref<IndexBindingScriptGetRewardsBase>> scripts;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptMultiple, BaseActionScript, (multipleValue, scripts))
};

}  // namespace Orvik
