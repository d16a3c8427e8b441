#pragma once

#include "economy/products/product.h"
#include "economy/rewards/reward_type_flag.h"
#include "economy/shop/trade_log.h"

/// How components describe a trade or a reward in their settings.

namespace Orvik {

class Trade;

struct TradeData {
    Product price;
    Product return_;
    TradeLog spendOn;
    TradeLog earnFrom;
    std::string boosterName;

    std::shared_ptr<Trade> GetTrade() const;

    ENGINE_RECORD(TradeData, (price, return_, spendOn, earnFrom, boosterName))
};

/// How the rewards of a timed event are presented.
struct EarningRewardSetting {
    int placement = static_cast<int>(BaseLogPlacement::Event);
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    TradeLog earnFromLog;
    bool closeCurrentPopupOnRewarded = false;

    ENGINE_RECORD(EarningRewardSetting, (placement, rewardTypeFlag, earnFromLog, closeCurrentPopupOnRewarded))
};

}  // namespace Orvik
