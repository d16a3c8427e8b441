/*
 * Routes a reward trade to the way it is shown and settled. ShowReward tests the flags in a fixed
 * order and either grants at once, hands over to the dialog or the custom script after the current
 * popup has made way, or falls through to the default popup. The dialog and script routes come
 * back to that default through ShowRewardInstead when they cannot present. The route that ends up
 * handling the trade also runs afterClaim or passes it on.
 */
#include "economy/rewards/claim_scripts.h"
#include "economy/rewards/reward_popups.h"
#include "economy/rewards/reward_steps.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

void ClaimQuietly(Trade& trade, const Action& afterClaim) {
    RewardSteps::Grant(trade);
    if (afterClaim) afterClaim();
}

template <class Popup>
Ref<PopupShowRewardBase> Open(PopupManager& popups, bool replaceCurrent) {
    constexpr int kCurrentLayer = -1;
    return replaceCurrent ? popups.ShowPopup<Popup>(kCurrentLayer) : popups.ShowPopupNext<Popup>();
}

}  // namespace

void ScreenRoot::ShowReward(std::shared_ptr<ShowRewardInput> input, Action afterClaim) {
    if (!RewardSteps::Accept(Require(input).trade)) return;

    const auto asksFor = [&](RewardTypeFlag route) { return HasFlag(input->rewardTypeFlag, route); };
    const Completion makeWay =
        input->closeCurrentPopup ? popupManager->CloseCurrentPopupAsObservable() : Completion::Done();
    // The inner lambda copies input and afterClaim because it may run after ShowReward has
    // returned, and AddTo(*this) ties the subscription to this host.
    const auto presentBy = [&](void (ScreenRoot::*route)(const std::shared_ptr<ShowRewardInput>&, const Action&)) {
        makeWay.Subscribe([=, this] { (this->*route)(input, afterClaim); }).AddTo(*this);
    };

    if (asksFor(RewardTypeFlag::ClaimQuietly)) {
        makeWay.Subscribe();
        ClaimQuietly(*input->trade, afterClaim);
    } else if (asksFor(RewardTypeFlag::ClaimInDialogAddCurrency)) {
        presentBy(&ScreenRoot::ShowRewardInDialog);
    } else if (asksFor(RewardTypeFlag::CustomClaimScript) && input->CustomClaimScript) {
        presentBy(&ScreenRoot::ShowRewardByScript);
    } else {
        // makeWay stays unsubscribed on this route: closeCurrentPopup travels on inside input and
        // makes Open replace the current layer.
        ShowRewardDefault(std::move(input), std::move(afterClaim));
    }
}

void ScreenRoot::ShowRewardInDialog(const std::shared_ptr<ShowRewardInput>& input, const Action& afterClaim) {
    if (!dialogController->ShowReward(input->ShownProduct(), input->trade)) return ShowRewardInstead(input, afterClaim);
    RewardSteps::Pay(*input->trade);
    if (afterClaim) afterClaim();
}

void ScreenRoot::ShowRewardByScript(const std::shared_ptr<ShowRewardInput>& input, const Action& afterClaim) {
    // Tested again, since the popup may have taken time to close after ShowReward made its own
    // test.
    if (!input->CustomClaimScript) return ShowRewardInstead(input, afterClaim);
    input->CustomClaimScript->Handler(input);
    if (afterClaim) afterClaim();
}

void ScreenRoot::ShowRewardInstead(const std::shared_ptr<ShowRewardInput>& input, const Action& afterClaim) {
    // The popup that was to close has closed, and the one below it stays.
    input->closeCurrentPopup = false;
    ShowRewardDefault(input, afterClaim);
}

void ScreenRoot::ShowRewardDefault(std::shared_ptr<ShowRewardInput> input, Action afterClaim) {
    if (!RewardSteps::Accept(Require(input).trade)) return;
    if (input->trade->Products().empty()) return ClaimQuietly(*input->trade, afterClaim);

    input->rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    const Ref<PopupShowRewardBase> popup = input->trade->IsMulti() && popupManager->Resolve<PopupShowRewards>()
                                               ? Open<PopupShowRewards>(*popupManager, input->closeCurrentPopup)
                                               : Open<PopupShowReward>(*popupManager, input->closeCurrentPopup);
    // Without a popup the trade is still granted, so a missing scene object does not cost the
    // player the reward.
    if (!IsPresent(popup, "the scene has no PopupShowReward")) return ClaimQuietly(*input->trade, afterClaim);
    // From here the popup holds the input and the callback; this path grants nothing itself.
    popup->SetData(std::move(input), std::move(afterClaim));
}

}  // namespace Orvik
