#pragma once

#include "sdk/analytics/records/analytic_log.h"

namespace Vostrel {

template <EventNameEnum kEvent>
struct VirtualCurrencyLog : EventLog<VirtualCurrencyLog<kEvent>, kEvent> {
    LogText virtual_currency_name;
    double value = 0;
    LogText placement;
    LogText item_type;
    LogText item_id;
    LogText level;
    LogText mode;

    LogParameters GetParameters() const override {
        return {{ParameterEnum::virtual_currency_name, virtual_currency_name},
                {ParameterEnum::value, static_cast<float>(value)},
                {ParameterEnum::placement, placement},
                {ParameterEnum::item_type, item_type},
                {ParameterEnum::item_id, item_id},
                {ParameterEnum::level, level},
                {ParameterEnum::mode, mode}};
    }

    ENGINE_TEMPLATE_TYPE(VirtualCurrencyLog, void,
                         (virtual_currency_name, value, placement, item_type, item_id, level, mode))
};

using VostrelLogEarnVirtualCurrency = VirtualCurrencyLog<EventNameEnum::earn_virtual_currency>;
using VostrelLogSpendVirtualCurrency = VirtualCurrencyLog<EventNameEnum::spend_virtual_currency>;

template <EventNameEnum kEvent>
struct ShopItemLog : EventLog<ShopItemLog<kEvent>, kEvent> {
    LogText placement;
    LogText item_id;
    LogText item_type;

    LogParameters GetParameters() const override {
        return {{ParameterEnum::placement, placement},
                {ParameterEnum::item_id, item_id},
                {ParameterEnum::item_type, item_type}};
    }

    ENGINE_TEMPLATE_TYPE(ShopItemLog, void, (placement, item_id, item_type))
};

using VostrelLogViewShopItem = ShopItemLog<EventNameEnum::view_shop_item>;
using VostrelLogCancelShopItem = ShopItemLog<EventNameEnum::cancel_shop_item>;

struct VostrelLogClickShop : EventLog<VostrelLogClickShop, EventNameEnum::click_shop> {
    LogText action;

    LogParameters GetParameters() const override { return {{ParameterEnum::action, action}}; }

    ENGINE_RECORD(VostrelLogClickShop, (action))
};

struct VostrelLogOpenShop : EventLog<VostrelLogOpenShop, EventNameEnum::open_shop> {
    LogText placement;

    LogParameters GetParameters() const override { return {{ParameterEnum::placement, placement}}; }

    ENGINE_RECORD(VostrelLogOpenShop, (placement))
};

struct VostrelLogBuyShopItem : EventLog<VostrelLogBuyShopItem, EventNameEnum::buy_shop_item> {
    LogText item_id;
    LogText placement;
    LogText item_type;
    float value = 0;
    LogText currency;
    LogText mode;
    LogText level;
    bool is_first_buy = false;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogBuyShopItem, (item_id, placement, item_type, value, currency, mode, level, is_first_buy))
};

struct VostrelLogInAppPurchaseAppflyer : BaseVostrelAnalyticLogAppflyer {
    LogText af_revenue;
    int af_quantity = 1;
    LogText af_content_type;
    LogText af_content_id;
    LogText af_order_id;
    LogText af_receipt_id;
    LogText af_currency;

    AttributionValues GetParameters() const override;
    std::string EventName() const override;

    ENGINE_RECORD(VostrelLogInAppPurchaseAppflyer,
                  (af_revenue, af_quantity, af_content_type, af_content_id, af_order_id, af_receipt_id, af_currency))
};

}  // namespace Vostrel
