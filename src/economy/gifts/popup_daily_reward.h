#pragma once

#include "core/events/bus_records.h"
#include "economy/gifts/daily_gift_views.h"
#include "economy/rewards/reward_type_flag.h"
#include "ui/popups/base_popup.h"

namespace Vostrel {
class InterstitialLogDataView;
}

namespace Orvik {

/// What the earn logs of all daily gifts carry.
inline constexpr int kDailyGiftItemType = 6;

/// The check-in calendar. It moves on only after a day whose gift was taken, and its last gift repeats.
class PopupDailyReward : public BasePopup {
public:
    Ref<Vostrel::InterstitialLogDataView> logShowInterstitial;
    std::vector<Ref<DailyGiftItemView>> items;
    Toggles onTaken;
    Ref<Button> takeButton;
    /// Today's gift, and twice that.
    Ref<RewardView> rewardView;
    Ref<RewardView> rewardViewDouble;
    bool rewardInBox = false;
    float delayToClose = 0;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    float multi = 2;
    std::string logName = "check_in_gift";
    /// Is stretched over the highlighted day.
    Ref<Node> border;

    void OnShowHandler(WhenPopupClose whenClose) override;
    /// Once a day.
    void TakeReward();
    void UpdateStatus();

protected:
    void Register() override;

private:
    void SetUpDays();
    void OnDayClicked(const DailyGiftItemView& view);
    void TakeRewardAndNotify(NotifyEnum badge);
    void AfterClaim(int day);
    const Product& TodaysGift() const;

    std::vector<Product> rewards_;

    ENGINE_TYPE(PopupDailyReward, BasePopup,
                (logShowInterstitial, items, onTaken, takeButton, rewardView, rewardViewDouble, rewardInBox,
                 delayToClose, rewardTypeFlag, multi, logName, border))
};

}  // namespace Orvik
