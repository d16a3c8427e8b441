#pragma once

#include "core/saves/trade.h"
#include "economy/rewards/reward_type_flag.h"
#include "sdk/analytics/records/ad_logs.h"

namespace Orvik {

class CustomClaimScript;

/// A request to the screen host: a trade to carry out, and how to present it.
struct ShowRewardInput {
    using AnalyticLogs = std::vector<std::shared_ptr<Vostrel::BaseVostrelAnalyticLog>>;

    std::shared_ptr<Trade> trade;
    RewardTypeFlag rewardTypeFlag{};
    /// With `parameter` 1 the popup opens through the animators that take `parameter2` as their index.
    int parameter = 0;
    int parameter2 = 0;
    float multipleByAds = 0;
    /// The placement and item id of the popup's video button.
    std::string log;
    /// The reward was earned by a video.
    bool byAds = false;
    /// When set, an interstitial follows a claim that was not by video.
    std::optional<Vostrel::VostrelLogShowInterstitial> logInterstitial;
    AnalyticLogs logWhenClaim;
    AnalyticLogs logWhenAdsClaim;
    bool closeCurrentPopup = false;
    Ref<Orvik::CustomClaimScript> CustomClaimScript;

    ShowRewardInput() = default;
    explicit ShowRewardInput(std::shared_ptr<Trade> trade,
                             RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup, bool byAds = false)
        : trade(std::move(trade)), rewardTypeFlag(rewardTypeFlag), byAds(byAds) {}
    ShowRewardInput(std::shared_ptr<Trade> trade, RewardTypeFlag rewardTypeFlag, int parameter, int parameter2,
                    float multiple, std::string log)
        : trade(std::move(trade)),
          rewardTypeFlag(rewardTypeFlag),
          parameter(parameter),
          parameter2(parameter2),
          multipleByAds(multiple),
          log(std::move(log)) {}

    /// The trade's first product, for presentations that have room for one.
    Product ShownProduct() const;
    void PostClaimLogs(bool claimedByAds) const;
};

}  // namespace Orvik
