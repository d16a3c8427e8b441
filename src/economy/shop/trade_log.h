#pragma once

#include "foundation/prelude.h"

namespace Vostrel {
struct VostrelLogVideoRewarded;
}

namespace Orvik {

/// The places and sources that the framework's own logs name. A game may define enumerations of these names instead.
ENGINE_ENUM(LogPlacement, Undefined, Shop, Spin, DailyReward, Achievement, Quest, CompleteLevel, Subscription, Home,
            GamePlay, Event);
using BaseLogPlacement = LogPlacement;
ENGINE_ENUM(LogItemType, None, Ads, Iap, Quest = 8);

/// How one earning or one spending is described to analytics.
struct TradeLog {
    /// Only an active log is posted.
    bool active = false;
    int placement = 0;
    double amount = 0;
    std::string virtualCurrencyName{};
    int itemType = 0;
    std::string itemId{};

    static TradeLog Empty() { return {}; }
    [[nodiscard]] TradeLog Clone() const { return *this; }
    [[nodiscard]] TradeLog Clone(double newAmount) const {
        return {active, placement, newAmount, virtualCurrencyName, itemType, itemId};
    }

    ENGINE_RECORD(TradeLog, (active, placement, amount, virtualCurrencyName, itemType, itemId))
};

/// The log of what a rewarded video earns.
struct TradeLogAds : TradeLog {
    /// The video's placement.
    std::string adsLog{};

    Vostrel::VostrelLogVideoRewarded CreateDefaultLogRewarded() const;

    ENGINE_TYPE(TradeLogAds, TradeLog, (adsLog))
};

}  // namespace Orvik
