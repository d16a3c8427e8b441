#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/triggers/invokers.h"
#include "economy/rewards/show_reward_input.h"

namespace Engine {
class Button;
}

namespace Orvik {

class ActionScriptProductSplitter;

/// Presents a reward where it was earned, with no popup, and claims it a little later.
class CustomClaimScript : public BaseFrameworkView {
public:
    /// In scaled seconds.
    float delayToClaim = 1;
    Animators animsIn;
    Animators animsOut;
    std::vector<Ref<IndexBindingScriptBase>> bindingFinalRewardAmount;
    std::vector<ToggleAction> toggleOnStart;
    std::vector<Ref<ActionScriptProductSplitter>> productsScripts;
    ActionScripts actionScripts;

    /// Spends, and keeps the reward safe until the claim, so it may also be called without the screen host.
    virtual void Handler(const std::shared_ptr<ShowRewardInput>& input);

    ENGINE_TYPE(CustomClaimScript, BaseFrameworkView,
                (delayToClaim, animsIn, animsOut, bindingFinalRewardAmount, toggleOnStart, productsScripts,
                 actionScripts))
};

/// A button that gives its products on each click.
class ClaimProductView : public BaseFrameworkView {
public:
    Ref<Button> claimButton;
    std::vector<Product> products;

    const std::vector<Product>& Products() const { return products; }

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(ClaimProductView, BaseFrameworkView, (claimButton, products))
};

}  // namespace Orvik
