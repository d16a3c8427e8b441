/*
 * Turns the settings of a trade into a new `Trade` on each call.
 */
#include "economy/shop/trade_data.h"

#include "core/saves/trade.h"

namespace Orvik {

ENGINE_REGISTER(TradeData, EarningRewardSetting);

std::shared_ptr<Trade> TradeData::GetTrade() const {
    // The earning log is passed before the spending one, unlike their order in the record.
    auto trade = std::make_shared<Trade>(price, return_, earnFrom, spendOn);
    trade->SetBoosterLog(boosterName);
    return trade;
}

}  // namespace Orvik
