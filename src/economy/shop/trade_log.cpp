/*
 * Registers the log records and builds the analytics record of a rewarded video.
 */
#include "economy/shop/trade_log.h"

#include "game/flow/enums/built_in_enum_registry.h"
#include "game/flow/enums/built_in_enum_type.h"
#include "sdk/analytics/records/ad_logs.h"

namespace Orvik {

ENGINE_REGISTER(TradeLog, TradeLogAds);
ENGINE_REGISTER_ENUMS(LogPlacement, LogItemType);

Vostrel::VostrelLogVideoRewarded TradeLogAds::CreateDefaultLogRewarded() const {
    // The item type is sent by name, looked up from its number, since a game may define its own
    // enumeration.
    return Vostrel::VostrelLogCreator::CreateDefaultLogRewarded(
        adsLog, BaseGameControllerExtension::GetName(BuiltInEnumType::LogItemType, itemType), itemId);
}

}  // namespace Orvik
