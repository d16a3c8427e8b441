#pragma once

#include "economy/rewards/reward_type_flag.h"
#include "economy/videos/ads_item.h"
#include "economy/videos/ads_reward_buttons.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class BaseIndexPropertySource;
class BindingToStringTextChange;
class CountDownView;
class CustomClaimScript;

/// What an item's progress text counts: videos watched, videos to go (alone, or of all), or rewards left.
ENGINE_ENUM(ProgressType, Progress, Remain, RemainProgress, StockProgress);

/// The button of one `AdsItem`: it counts the videos, shows the progress and hands over the reward. While the catalogue
/// has no such item, or that has not exactly one product, it is never ready.
class AdsItemView : public BaseAdsRewardButton {
public:
    int key = 0;
    int takeRewardClickSound = 0;
    /// Pushed the `AdsItemState`.
    IndexBindings adsStateBindings;
    Toggles activeBeforeClaim;
    /// None of them may be 0.
    std::vector<Ref<BaseIndexPropertySource>> conditions;
    Ref<RewardView> rewardView;
    Ref<IndexBindingScriptBase> amountBinding;
    IndexBindings adsCounterBindings;
    Ref<BindingToStringTextChange> progressText;
    Ref<CountDownView> countDownView;
    bool notCloseCurrentDialog = false;
    /// Otherwise the reward waits for `btnTakeReward`.
    bool autoTakeReward = true;
    bool updateRewardOnEnable = false;
    Ref<CustomClaimScript> customClaimScript;
    Ref<Button> btnTakeReward;
    ProgressType progressType = ProgressType::Progress;
    /// As of the last `UpdateState`.
    AdsItemState state = AdsItemState::None;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;

    const IndexBindings& AdsStateBindings() const { return adsStateBindings; }
    virtual std::optional<Product> GetRewardItem() const;
    virtual AdsItemState GetState() const;
    virtual void TakeReward() { TakeReward(Multiple(), true); }
    virtual void TakeReward(int multi, bool byAds);
    virtual int Multiple() const { return 1; }
    virtual bool HasNotify() const;

    void OverrideAdsItemKey(int k);
    /// Shows the view exactly while the item is in stock.
    void CheckActiveIfInStock();
    void SetFreeTake(bool set);
    bool AdsValidAndReadyToWatch() const { return GetState() == AdsItemState::WatchAds && IsVideoReady(); }
    void UpdateState();
    void SetRewardView();

    std::string GetName() const override { return BaseAdsRewardButton::GetName() + "_"; }
    TradeLogAds AdsLog() const override;
    void FreeTake() override;
    bool CheckReady() const override;
    void RewardedHandler() override;
    void AfterRewarded() override;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnEnabledAndLoaded() override;

    /// Null unless the item is there and has exactly one product.
    const AdsItem* Item() const;

private:
    const AdsItem* CatalogueItem() const;
    void Refresh();
    void WaitForCoolDown(const AdsItem& item);
    std::string Progress(const AdsItem& item) const;

    mutable std::shared_ptr<AdsItem> adsItem_;
    Subscription wait_;

    ENGINE_TYPE(AdsItemView, BaseAdsRewardButton,
                (key, takeRewardClickSound, adsStateBindings, activeBeforeClaim, conditions, rewardView, amountBinding,
                 adsCounterBindings, progressText, countDownView, notCloseCurrentDialog, autoTakeReward,
                 updateRewardOnEnable, customClaimScript, btnTakeReward, progressType, state, rewardTypeFlag))
};

/// Offers one video item.
class PopupAdsItem : public BasePopup {
public:
    Ref<AdsItemView> adsButton;
    int testKey = 0;

    void SetData(int adsItemKey);

    ENGINE_TYPE(PopupAdsItem, BasePopup, (adsButton, testKey))
};

}  // namespace Orvik
