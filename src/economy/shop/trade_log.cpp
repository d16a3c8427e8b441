#include "economy/shop/trade_log.h"

#include "sdk/analytics/records/ad_logs.h"

namespace Orvik {

ENGINE_REGISTER(TradeLog, TradeLogAds);
ENGINE_REGISTER_ENUMS(LogPlacement, LogItemType);

Vostrel::VostrelLogVideoRewarded TradeLogAds::CreateDefaultLogRewarded() const {
    return Vostrel::VostrelLogCreator::CreateDefaultLogRewarded(adsLog, EnumName(static_cast<LogItemType>(itemType)),
                                                                itemId);
}

}  // namespace Orvik
