/*
 * Tells whether a price can still be paid, how much of its limit is used, and what text and
 * picture stand for it. Purchase counts live in the daily, weekly and lifetime saves under
 * priceKey.key. BoughtCounts picks the save by stock type, and the stock checks here only read
 * from it.
 */
#include "economy/products/shop_price.h"

#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/settings/graphic_asset_database.h"
#include "core/views/base_framework_view.h"
#include "sdk/store/base_purchaser.h"

namespace Orvik {

ENGINE_REGISTER(ShopStock, ShopPrice);

IntegerSerializableDictionary* ShopPrice::BoughtCounts() const {
    switch (priceKey.stockType) {
        case StockType::None: return nullptr;
        case StockType::Daily: return &BaseFrameworkView::DailyData().shopPriceStock;
        case StockType::LifeTime: return &BaseFrameworkView::PlayerData().shopPriceStockLifeTime;
        case StockType::Weekly: return &BaseFrameworkView::WeeklyData().shopPriceStock;
        default: throw std::out_of_range("nothing counts the stock type " + EnumName(priceKey.stockType));
    }
}

bool ShopPrice::IsInStock() const {
    // A remote copy of the shop database may limit the stock in a way that this version cannot count.
    if (!IsEnumMember(priceKey.stockType)) {
        Log::Warning(fmt::format("the price of {} has the unknown stock type {}, so it is not sold", priceKey.key,
                                 EnumName(priceKey.stockType)));
        return false;
    }
    const IntegerSerializableDictionary* bought = BoughtCounts();
    // No counter means no limit. With a stock of 3, counts of 0 to 2 are in stock and 3 is sold
    // out.
    return !bought || (*bought)[priceKey.key] < priceKey.stock;
}

Vec2Int ShopPrice::GetProgress() const {
    // BoughtCounts throws for a number outside the enumeration, so that is tested first. An
    // unlimited price also reports 0 bought, with its stock value passed on unchanged.
    const IntegerSerializableDictionary* bought = IsEnumMember(priceKey.stockType) ? BoughtCounts() : nullptr;
    return {bought ? (*bought)[priceKey.key] : 0, priceKey.stock};
}

std::string ShopPrice::GetPriceText() const {
    if (quantity == Quantity::IapBuying) return Kernel::Resolve<BasePurchaser>().GetPriceText(priceKey.key);
    return std::to_string(amount);
}

Sprite ShopPrice::GetImageSprite() const {
    return Require(Kernel::GetDatabase<GraphicAssetDatabase>(), "there is no graphic asset database")
        .GetRewardImage(*this);
}

}  // namespace Orvik
