#include "sdk/analytics/records/shop_logs.h"

namespace Vostrel {

ENGINE_REGISTER(VostrelLogClickShop, VostrelLogOpenShop, VostrelLogBuyShopItem, VostrelLogInAppPurchaseAppflyer);

LogParameters VostrelLogBuyShopItem::GetParameters() const {
    return {{ParameterEnum::item_id, item_id},     {ParameterEnum::placement, placement},
            {ParameterEnum::item_type, item_type}, {ParameterEnum::value, value},
            {ParameterEnum::currency, currency},   {ParameterEnum::mode, mode},
            {ParameterEnum::level, level},         {ParameterEnum::is_first_buy, is_first_buy}};
}

AttributionValues VostrelLogInAppPurchaseAppflyer::GetParameters() const {
    using Key = Orvik::ParameterEnumForAf;
    return {
        {EnumName(Key::af_revenue), af_revenue},           {EnumName(Key::af_quantity), std::to_string(af_quantity)},
        {EnumName(Key::af_content_type), af_content_type}, {EnumName(Key::af_content_id), af_content_id},
        {EnumName(Key::af_order_id), af_order_id},         {EnumName(Key::af_receipt_id), af_receipt_id},
        {EnumName(Key::af_currency), af_currency}};
}

std::string VostrelLogInAppPurchaseAppflyer::EventName() const { return EnumName(EventNameEnum::af_purchase); }

}  // namespace Vostrel
