/*
 * Describes one subscription: its store product, its length, its rewards and the log of what it
 * earns.
 */
#pragma once

#include "economy/products/product.h"
#include "economy/shop/trade_log.h"

namespace Orvik {

class SubscriptionItem {
public:
    int key = 0;
    std::string storeProductId;
    int activeDays = 0;
    bool autoTakeReward = false;
    /// Given on each active day.
    std::vector<Product> rewards;
    bool useAmountFromReward = true;
    TradeLog log;

    // With a first reward of 50 the copy says 50, whatever `log` holds; without rewards the
    // configured amount stands.
    TradeLog Log() const { return useAmountFromReward && !rewards.empty() ? log.Clone(rewards.front().amount) : log; }

    ENGINE_RECORD(SubscriptionItem,
                  (key, storeProductId, activeDays, autoTakeReward, rewards, useAmountFromReward, log))
};

}  // namespace Orvik
