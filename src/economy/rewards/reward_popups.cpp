/*
 * Presents reward requests in popups and turns a claim into a delayed grant, a payment and a timed
 * close. `SetData` accepts the trade and marks it unclaimed; after that either `Claim` passes it
 * to `CarryOut`, or `GrantUnclaimed` grants it when the popup goes or receives another request.
 * The flag `unclaimed_` keeps both from granting the same request. The box types work without that
 * flag: one claims its products at once, the other builds a trade from its own price when it is
 * opened.
 */
#include "economy/rewards/reward_popups.h"

#include "binding/actions/input_action_scripts.h"
#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_steps.h"
#include "economy/videos/ads_reward_buttons.h"
#include "engine/ui/controls/button.h"
#include "sdk/ads/ads_manager.h"
#include "ui/animator_groups.h"

namespace Orvik {
namespace {

/// The values of `ShowRewardInput::parameter` that play something.
constexpr int kAppearAtOnce = 0;
constexpr int kAppearByParameter = 1;

Completion AnimateThenWait(const Animators& animators, float seconds, Clock clock) {
    return AnimateAll(animators, &BaseRxAnimator::IO_AnimatorIn).Then(Completion::When(TimerStream(seconds, clock)));
}

}  // namespace

ENGINE_REGISTER(PopupShowRewardBase, PopupShowReward, PopupShowRewards, PopupShowRewardInBox, DependencyOpenBox);
ENGINE_REGISTER_METHODS(PopupShowRewardBase, Claim);
ENGINE_REGISTER_METHODS(PopupShowReward, ClaimByAds);
ENGINE_REGISTER_METHODS(PopupShowRewardInBox, SetRewards, SetClose);
ENGINE_REGISTER_METHODS(DependencyOpenBox, Claim, ClaimByAds);

// PopupShowRewardBase

void PopupShowRewardBase::OnKernelLoaded() {
    if (claimButton) claimButton->Clicked.Subscribe([this] { Claim(false); }).AddTo(*this);
}

void PopupShowRewardBase::SetData(std::shared_ptr<ShowRewardInput> input, Engine::Action actionAfterClaim) {
    // The callback of one request may bring the next.
    while (unclaimed_) GrantUnclaimed();
    wait_.Dispose();

    Input = std::move(input);
    Action = std::move(actionAfterClaim);
    // A trade that is not accepted leaves the flag false, so later claims do nothing and no watch
    // is started.
    unclaimed_ = RewardSteps::Accept(Require(Input).trade);
    if (!unclaimed_) return;

    // A change of screen takes the popup away without any of its handlers.
    const auto isGone = [this](int) { return !IsShowing(); };
    // Fires once, on the first frame without the popup. `CarryOut` disposes it when the player
    // claims first.
    wait_ = EveryFrame().Where(isGone).Take(1).Subscribe([this] { GrantUnclaimed(); }).AddTo(*this);
}

void PopupShowRewardBase::GrantUnclaimed() {
    // Cleared before anything else runs, so a callback that leads back here finds nothing left to
    // grant.
    if (!std::exchange(unclaimed_, false)) return;
    // Held locally, because the callback may call `SetData`, which replaces both members.
    const std::shared_ptr<ShowRewardInput> input = Input;
    const Engine::Action afterClaim = Action;
    RewardSteps::Grant(*input->trade);
    input->PostClaimLogs(false);
    if (afterClaim) Guarded("a reward's callback", afterClaim);
}

void PopupShowRewardBase::CarryOut(const std::shared_ptr<Trade>& trade, bool byAds) {
    // From here on the popup's going must not grant the request again, since the timer below does.
    unclaimed_ = false;
    RewardSteps::GrantAfter(delayToClaim, Clock::Real, trade, Action);
    RewardSteps::Pay(*trade);
    Input->PostClaimLogs(byAds);

    // A video watched after the plain claim comes through here a second time and starts the wait
    // anew, so the earlier one cannot close the popup too soon.
    wait_.Dispose();
    // The wait starts at the claim, so it includes the delay of the grant: with 1 and 1 the grant
    // comes after one second and the close no sooner than after two.
    wait_ = AnimateThenWait(animatorBeforeClaim, delayToClose + delayToClaim, Clock::Real)
                .Subscribe([this, byAds] { CloseAfterClaim(byAds); })
                .AddTo(*this);
}

void PopupShowRewardBase::CloseAfterClaim(bool byAds) {
    // The log is copied now, as `Input` may have been replaced when the callback runs. After a
    // video it is empty, so no interstitial follows.
    CloseThis([log = byAds ? std::nullopt : Input->logInterstitial] {
        const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>();
        if (log && ads) ads->ShowInterstitial(*log, /*isOnFocus=*/false, /*conditionLevel=*/false);
    });
}

// PopupShowReward

void PopupShowReward::SetData(std::shared_ptr<ShowRewardInput> input, Engine::Action actionAfterClaim) {
    PopupShowRewardBase::SetData(std::move(input), std::move(actionAfterClaim));
    // The video has a flag of its own, taken from the base's after that has accepted the trade. It
    // outlasts a plain claim.
    videoUnclaimed_ = IsUnclaimed();

    const Product first = Input->ShownProduct();
    if (adsRewardButton) {
        adsRewardButton->SetAdsLog(first.quantity, first.amount, Input->log);
        adsRewardButton->SetAction(WhileAlive([this] { ClaimByAds(); }));
    }
    multipleProduct_ = first.Multiple(Input->multipleByAds);
    ShowInAll(productViews, first);
    if (productByAdsView) productByAdsView->SetData(multipleProduct_);
    BaseActionScriptListExtensions::StartAction(productBindings, first);

    const bool isInstant = HasFlag(Input->rewardTypeFlag, RewardTypeFlag::ClaimInstantInPopup);
    OrvikExtensions::OnChanged(rewardTypeStateBindings, static_cast<int>(Input->rewardTypeFlag));
    OrvikExtensions::OnChanged(instantClaimBindings, isInstant);
    // This uses up just the plain claim, so the video button can still earn its amount on top.
    if (isInstant) Claim(false);
    Appear();
}

void PopupShowReward::Appear() {
    ForEachPresent(appearAnimations, &BaseRxAnimator::ResetAnim);
    ForEachPresent(animatorByParameter, [](BaseRxAnimator& animator) { animator.SetAtIn(false); });

    const auto appear = [this] { ForEachPresent(appearAnimations, &BaseRxAnimator::Animator_In); };
    // 0 plays these at once, and 1 plays them when an animator of `animatorByParameter` has
    // finished. With another value, such as 2, they stay reset.
    if (Input->parameter == kAppearAtOnce) appear();
    if (Input->parameter != kAppearByParameter) return;
    ForEachPresent(animatorByParameter, [&](BaseRxAnimator& animator) {
        animator.SetIndexBindings(Input->parameter2);
        animator.IO_AnimatorIn().Subscribe(appear).AddTo(*this);
    });
}

void PopupShowReward::Claim(bool byAds) {
    // After a plain claim the video still works once. After a video claim the button does nothing,
    // because `CarryOut` has cleared the base's flag.
    if (byAds ? !std::exchange(videoUnclaimed_, false) : !IsUnclaimed()) return;

    const int amount = (byAds ? multipleProduct_ : Input->ShownProduct()).amount;
    OrvikExtensions::OnChanged(bindingFinalRewardAmount, amount);
    OrvikExtensions::OnChanged(toggleOpened, true);
    OrvikExtensions::OnChanged(toggleOpenedByParameter, Input->parameter);
    // `TradeWithVideo` must see the flag as it was before the claim, and it does, since the
    // argument is evaluated before `CarryOut` clears it.
    CarryOut(byAds ? TradeWithVideo() : Input->trade, byAds);
}

// Take a shown amount of 100 and a multiplied one of 300. After a plain claim the video gives 300
// more, 400 in all. If the trade was claimed elsewhere, or has no products, it gives the missing
// 200. Otherwise the 300 replaces the first product in the request's own trade, and the other
// products stay.
std::shared_ptr<Trade> PopupShowReward::TradeWithVideo() {
    if (!IsUnclaimed()) return RewardSteps::Gift(multipleProduct_);

    std::shared_ptr<Trade> trade = Input->trade;
    if (trade->Claimed() || trade->Products().empty()) {
        // The plain amount could not wait for the claim, so the video adds what is missing.
        return RewardSteps::Gift(
            multipleProduct_.Clone(std::max(0, multipleProduct_.amount - Input->ShownProduct().amount)));
    }
    Trade::ProductList products = trade->Products();
    products.front() = multipleProduct_;
    trade->OverrideProduct(std::move(products));
    // The trade was accepted with its former products, so the changed one is put through again.
    RewardSteps::Accept(trade);
    return trade;
}

void PopupShowReward::OnShowHandler(WhenPopupClose whenClose) {
    PopupShowRewardBase::OnShowHandler(whenClose);
    OrvikExtensions::OnChanged(toggleOpened, false);
    // -1 stands for not opened, until a claim passes the request's own parameter.
    OrvikExtensions::OnChanged(toggleOpenedByParameter, -1);
}

void PopupShowReward::CloseHandler() {
    PopupShowRewardBase::CloseHandler();
    if (!Input || Input->parameter <= 0) return;
    ForEachPresent(animatorByParameter, [](BaseRxAnimator& animator) { animator.SetToggle(false); });
}

// PopupShowRewards

void PopupShowRewards::SetData(std::shared_ptr<ShowRewardInput> input, Engine::Action actionAfterClaim) {
    PopupShowRewardBase::SetData(std::move(input), std::move(actionAfterClaim));
    ShowOneInEach(rewardViews, Input->trade->Products());
    // Without a button nobody could claim, so the request is then claimed at once.
    if (IsPresent(claimButton)) {
        claimButton->interactable = true;
    } else {
        Claim(false);
    }
}

void PopupShowRewards::Claim(bool byAds) {
    if (!IsUnclaimed()) return;
    if (claimButton) claimButton->interactable = false;
    // Here `byAds` affects the logs and the interstitial, not the amount.
    CarryOut(Input->trade, byAds);
}

// PopupShowRewardInBox

void PopupShowRewardInBox::SetRewards(const std::vector<Product>& rewards) {
    // No flag guards this, so a second call claims the products again.
    PlayerData().Claim(rewards);
    ShowOneInEach(rewardViews, rewards);
}

void PopupShowRewardInBox::SetParameter(const std::optional<CustomParameter>& parameter) {
    BasePopup::SetParameter(parameter);
    if (parameter) OrvikExtensions::OnChanged(bindingScripts, parameter->intValue);
}

// DependencyOpenBox

void DependencyOpenBox::OnKernelLoaded() {
    if (productView && !product.empty()) productView->SetData(product.front());
    if (productByAdsView && !productByAds.empty()) productByAdsView->SetData(productByAds.front());
    if (adsRewardButton) adsRewardButton->SetAction(WhileAlive([this] { ClaimByAds(); }));
    if (!IsPresent(claimButton)) return;

    const auto open = [this] {
        ShortHand::PlaySound(soundClick);
        Claim(false);
    };
    claimButton->Clicked.Subscribe(open).AddTo(*this);
}

void DependencyOpenBox::OnShow() {
    // A close still pending from the last showing would otherwise shut the new one.
    close_.Dispose();
    opened_ = openedByAds_ = false;
    OrvikExtensions::OnChanged(toggleOpened, false);
}

void DependencyOpenBox::Claim(bool byAds) {
    // A reference, so that the assignment below marks just the way of opening that was used.
    bool& opened = byAds ? openedByAds_ : opened_;
    if (opened) return;

    Trade::ProductList costs;
    std::ranges::transform(price, std::back_inserter(costs), &Product::ReverseQuantity);
    // The price applies to both ways of opening; they differ in their products.
    const auto trade = std::make_shared<Trade>(std::move(costs), byAds ? productByAds : product);
    if (!RewardSteps::Accept(trade)) return;

    // Set after the trade is accepted, so a refused attempt can be repeated in the same showing.
    opened = true;
    RewardSteps::GrantAfter(delayToClaim, Clock::Scaled, trade);
    RewardSteps::Pay(*trade);
    OrvikExtensions::OnChanged(toggleOpened, true);

    const auto closePopup = [this] {
        if (IsPresent(ParentPopup)) ParentPopup->CloseThis();
    };
    // Opening the box the second way drops the first wait, and the popup stays for the full new
    // one.
    close_.Dispose();
    close_ = AnimateThenWait(animatorBeforeClaim, delayToClose, Clock::Scaled).Subscribe(closePopup).AddTo(*this);
}

}  // namespace Orvik
