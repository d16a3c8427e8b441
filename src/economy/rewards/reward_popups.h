#pragma once

#include "animation/core/base_rx_animator.h"
#include "economy/rewards/reward_view.h"
#include "economy/rewards/show_reward_input.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class StandaloneAdsButtonView;

/// A popup that presents a request of `ScreenRoot::ShowReward`. A request that the player has not claimed by the time
/// the popup goes, or is given another, is granted then.
class PopupShowRewardBase : public BasePopup {
public:
    Ref<Button> claimButton;
    /// Real seconds from the claim to the grant, and from there to the close.
    float delayToClaim = 1;
    float delayToClose = 1;
    /// The close waits for their in animations too.
    Animators animatorBeforeClaim;
    std::shared_ptr<ShowRewardInput> Input;
    /// Runs after each grant.
    Engine::Action Action;

    virtual void SetData(std::shared_ptr<ShowRewardInput> input, Engine::Action actionAfterClaim);
    virtual void Claim(bool /*byAds*/) {}

protected:
    void OnKernelLoaded() override;

    bool IsUnclaimed() const { return unclaimed_; }
    /// Pays for the request's trade, or for one that comes on top of it, and starts the timers of grant and close.
    void CarryOut(const std::shared_ptr<Trade>& trade, bool byAds);

private:
    void GrantUnclaimed();
    void CloseAfterClaim(bool byAds);

    /// The wait for the popup to go while the request is unclaimed, then the wait to close.
    Subscription wait_;
    bool unclaimed_ = false;

    ENGINE_TYPE(PopupShowRewardBase, BasePopup, (claimButton, delayToClaim, delayToClose, animatorBeforeClaim))
};

/// Shows a trade's first product. A video multiplies it, or earns the multiple on top once it has been claimed.
class PopupShowReward : public PopupShowRewardBase {
public:
    Ref<StandaloneAdsButtonView> adsRewardButton;
    Animators animatorByParameter;
    Animators appearAnimations;
    Toggles toggleOpened;
    IndexBindings toggleOpenedByParameter;
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    Ref<RewardView> productView;
    RewardViews productViews;
    Ref<RewardView> productByAdsView;
    Toggles instantClaimBindings;
    IndexBindings rewardTypeStateBindings;
    IndexBindings bindingFinalRewardAmount;

    void SetData(std::shared_ptr<ShowRewardInput> input, Engine::Action actionAfterClaim) override;
    void Claim(bool byAds) override;
    void ClaimByAds() { Claim(true); }

    void OnShowHandler(WhenPopupClose whenClose) override;
    void CloseHandler() override;

private:
    void Appear();
    std::shared_ptr<Trade> TradeWithVideo();

    Product multipleProduct_;
    bool videoUnclaimed_ = false;

    ENGINE_TYPE(PopupShowReward, PopupShowRewardBase,
                (adsRewardButton, animatorByParameter, appearAnimations, toggleOpened, toggleOpenedByParameter,
                 productBindings, productView, productViews, productByAdsView, instantClaimBindings,
                 rewardTypeStateBindings, bindingFinalRewardAmount))
};

/// Shows several products, and waits for its button.
class PopupShowRewards : public PopupShowRewardBase {
public:
    RewardViews rewardViews;

    void SetData(std::shared_ptr<ShowRewardInput> input, Engine::Action actionAfterClaim) override;
    void Claim(bool byAds) override;

    ENGINE_TYPE(PopupShowRewards, PopupShowRewardBase, (rewardViews))
};

class PopupShowRewardInBox : public BasePopup {
public:
    RewardViews rewardViews;
    IndexBindings bindingScripts;

    /// Claims them at once.
    void SetRewards(const std::vector<Product>& rewards);
    void SetClose() {}
    void SetParameter(const std::optional<CustomParameter>& parameter) override;

    ENGINE_TYPE(PopupShowRewardInBox, BasePopup, (rewardViews, bindingScripts))
};

/// The part of a popup that opens a box: in each showing once by its button, and once by a video.
class DependencyOpenBox : public BasePopupDependency {
public:
    /// Added to what the player has, so a cost is negative.
    std::vector<Product> price;
    std::vector<Product> product;
    std::vector<Product> productByAds;
    Ref<RewardView> productView;
    Ref<RewardView> productByAdsView;
    Ref<Button> claimButton;
    Ref<StandaloneAdsButtonView> adsRewardButton;
    Animators animatorBeforeClaim;
    int soundClick = 0;
    Toggles toggleOpened;
    /// In scaled seconds.
    float delayToClaim = 1;
    float delayToClose = 1;

    void OnShow() override;
    void Claim(bool byAds);
    void ClaimByAds() { Claim(true); }

protected:
    void OnKernelLoaded() override;

private:
    Subscription close_;
    bool opened_ = false;
    bool openedByAds_ = false;

    ENGINE_TYPE(DependencyOpenBox, BasePopupDependency,
                (price, product, productByAds, productView, productByAdsView, claimButton, adsRewardButton,
                 animatorBeforeClaim, soundClick, toggleOpened, delayToClaim, delayToClose))
};

}  // namespace Orvik
