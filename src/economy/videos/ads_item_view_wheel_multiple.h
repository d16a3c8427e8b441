#pragma once

#include "economy/videos/ads_item_view.h"
#include "game/flow/game_events.h"

namespace Orvik {

class RxTweenScript_MultipleIndicator;

/// A reward that a video multiplies by wherever a swinging indicator stops, or that is taken plain without one.
class AdsItemView_WheelMultiple : public AdsItemView {
public:
    /// Holds when there is no indicator.
    int multiple = 2;
    Ref<Button> takeNotMultipleReward;
    Ref<RxTweenScript_MultipleIndicator> indicator;
    /// Pushed the multiplied amount, and the multiplier.
    IndexBindings multipleBindings;
    IndexBindings multipleValueBindings;
    /// An interstitial comes with the plain reward.
    bool showInterstitial = false;
    std::string showIntersLog;
    bool conditionLevel = true;
    GameActionEvent actionAfterClaim = GameActionEvent::None;
    float delayAction = 0;
    IndexBindings bindIndicatorIndex;
    bool resetAdsCounterOnStart = true;
    /// The state bindings keep what they show from the take until the view is next enabled.
    bool stopStateBindAfterClaim = true;

    int Multiple() const override;
    using AdsItemView::TakeReward;
    void TakeReward() override;
    virtual void TakeRewardOnly();

protected:
    void Register() override;
    void OnEnabledAndLoaded() override;

private:
    void DeclineVideo();
    void FollowIndicator();
    void StopIndicator();
    void IgnoreStates(bool ignore);

    Subscription multipleDisposable_;
    Subscription declining_;
    Reactive<int> currentIndicate_;

    ENGINE_TYPE(AdsItemView_WheelMultiple, AdsItemView,
                (multiple, takeNotMultipleReward, indicator, multipleBindings, multipleValueBindings, showInterstitial,
                 showIntersLog, conditionLevel, actionAfterClaim, delayAction, bindIndicatorIndex,
                 resetAdsCounterOnStart, stopStateBindAfterClaim))
};

}  // namespace Orvik
