/*
 * Gives rewards without a popup: one component takes a request, arms its delayed grant, pays and
 * then plays the bindings and animations, and the other claims a fixed list of products on each
 * click.
 */
#include "economy/rewards/claim_scripts.h"

#include "binding/products/product_bindings.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_steps.h"
#include "engine/ui/controls/button.h"

namespace Orvik {

ENGINE_REGISTER(CustomClaimScript, ClaimProductView);

void CustomClaimScript::Handler(const std::shared_ptr<ShowRewardInput>& input) {
    // A trade that is not accepted ends the call here, with nothing granted, paid, shown or
    // logged.
    if (!RewardSteps::Accept(Require(input).trade)) return;
    // Before the bindings, so that a fault in one of them cannot cost the reward.
    RewardSteps::GrantAfter(delayToClaim, Clock::Scaled, input->trade);

    const Product toClaim = input->ShownProduct();
    OrvikExtensions::OnChanged(bindingFinalRewardAmount, toClaim.amount);
    RewardSteps::Pay(*input->trade);
    BaseActionScriptListExtensions::StartAction(productsScripts, toClaim);
    BaseActionScriptListExtensions::StartAction(actionScripts);
    ForEachPresent(animsIn, &BaseRxAnimator::Animator_In);
    ForEachPresent(animsOut, [](BaseRxAnimator& animator) {
        if (animator.Busy()) animator.StopAnim();
        animator.Animator_Out();
    });
    for (const ToggleAction& toggle : toggleOnStart) toggle.Invoke();
    // Logged in the same call, without waiting for `delayToClaim`.
    input->PostClaimLogs(input->byAds);
}

void ClaimProductView::OnKernelLoaded() {
    if (claimButton) claimButton->Clicked.Subscribe([this] { PlayerData().Claim(products); }).AddTo(*this);
}

}  // namespace Orvik
