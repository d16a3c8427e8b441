#pragma once

#include "core/kernel/base_action.h"
#include "economy/rewards/reward_view.h"
#include "economy/shop/trade_log.h"

namespace Orvik {

class OrvikAdsManager;

/// What closes after a video has paid.
ENGINE_ENUM(CustomCallback, None, ClosePopup, CloseDialog, CloseAllPopupAndDialog);

/// A button that shows a rewarded video, and can be pressed only while one is ready.
class BaseAdsRewardButton : public BaseFrameworkView {
public:
    int clickSound = 1;
    CustomCallback afterRewarded = CustomCallback::None;
    Ref<Button> watchAdsButton;
    Toggles playableBindings;
    /// The next click needs no video.
    bool freeTake = false;

    Ref<Button> WatchAdsButton() const { return watchAdsButton; }
    virtual TradeLogAds AdsLog() const = 0;
    virtual std::string GetPlacementName() const;
    virtual void FreeTake();
    virtual bool CheckReady() const { return freeTake || IsVideoReady(); }
    /// The video has paid. An override calls this one too.
    virtual void RewardedHandler();
    virtual void AfterRewarded();
    void UpdateReadyToWatchAds();

protected:
    /// An override calls it first.
    void OnKernelLoaded() override;
    void OnEnable() final;
    /// For each enabling; one that comes before the host has loaded waits for that.
    virtual void OnEnabledAndLoaded() { UpdateReadyToWatchAds(); }
    bool IsVideoReady() const;

private:
    Ref<OrvikAdsManager> Ads() const;
    void Watch();

    mutable Ref<OrvikAdsManager> adsManager_;

    ENGINE_TYPE(BaseAdsRewardButton, BaseFrameworkView,
                (clickSound, afterRewarded, watchAdsButton, playableBindings, freeTake))
};

/// A video button whose owner says what the video earns.
class StandaloneAdsButtonView : public BaseAdsRewardButton {
public:
    void SetAdsLog(TradeLogAds log) { adsLog_ = std::move(log); }
    void SetAdsLog(Quantity quantity, double amount, const std::string& adsLog);
    void SetAction(BaseAction<> onReward) { action_ = std::move(onReward); }
    void SetAction(Action onReward);

    TradeLogAds AdsLog() const override { return adsLog_; }
    void RewardedHandler() override;
    void AfterRewarded() override;

private:
    TradeLogAds adsLog_;
    BaseAction<> action_;

    ENGINE_TYPE(StandaloneAdsButtonView, BaseAdsRewardButton, (adsLog_))
};

/// The button of a shop item whose price is a video.
class AdsItemButtonForShopItemView : public BaseAdsRewardButton {
public:
    RewardViews rewardViews;

    /// Shows the first of the products.
    void SetOnReward(Action onAdsRewarded, const std::vector<Product>& products);
    void SetLog(TradeLogAds log) { adsLog_ = std::move(log); }

    TradeLogAds AdsLog() const override { return adsLog_; }
    void RewardedHandler() override;

private:
    TradeLogAds adsLog_;
    Action onRewarded_;

    ENGINE_TYPE(AdsItemButtonForShopItemView, BaseAdsRewardButton, (adsLog_, rewardViews))
};

}  // namespace Orvik
