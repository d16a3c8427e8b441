/*
 * Works out what an item costs, what it gives and what is logged about it. Price resolves custom
 * prices through the game, and the stock check follows from its result. The earn logs share
 * EarnLog, which joins the item's common log fields with those of the source: ads, a store
 * purchase or anything else.
 */
#include "economy/shop/shop_item.h"

#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_data.h"
#include "economy/shop/shop_database.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(TradeLogSpend, TradeLogEarnByAds, TradeLogEarnByIap, ShopItemLog, ShopItem);

namespace {

TradeLog EarnLog(const ShopItemLog& log, const TradeLogEarn& source, const std::vector<Product>& products) {
    // Only the first product is counted: amounts of 100 and 5 log 100, and an empty list logs 0.
    const double amount = products.empty() ? 0 : products.front().amount;
    return {source.active, log.placement, amount, log.earnVirtualCurrencyName, source.itemType, source.itemId};
}

}  // namespace

ShopPrice ShopItem::Price() const {
    // Other prices are returned as they are stored; only a custom one needs the game controller.
    if (price.quantity != Quantity::CustomProduct) return price;
    const std::optional<Orvik::Product> custom = BaseFrameworkView::BaseGameController().GetCustomProduct(price);
    return Require(custom, "the game has no such custom price").ToShopPrice(price.priceKey);
}

bool ShopItem::IsInStock() const { return Price().IsInStock(); }

std::optional<Product> ShopItem::Product() const {
    return products.empty() ? std::nullopt : std::optional(products.front());
}

std::vector<Product> ShopItem::GetProductsWithExtra() const {
    // A copy, so the item's own list does not grow. The extras go behind, which keeps the first
    // product in front.
    std::vector<Orvik::Product> all = products;
    all.insert(all.end(), extraProducts.begin(), extraProducts.end());
    return all;
}

TradeLog ShopItem::EarnFromLog() const {
    const ShopItemLog& logs = Require(log);
    // A store purchase is logged under its own active flag and the store's product id, not with
    // the fields of earnFromLog.
    if (price.quantity != Quantity::IapBuying) return EarnLog(logs, logs.earnFromLog, products);

    const StoreProductDescriptor* descriptor = ShopDatabase::Current().GetDescriptor(Key());
    // The missing descriptor is only reported; the log entry is still built.
    if (!descriptor) Log::Error(fmt::format("not found store product {}", Key()));
    const std::string productId = descriptor ? descriptor->storeProductId : "";
    return EarnLog(logs, {logs.earnFromIapLog.active, static_cast<int>(LogItemType::Iap), productId}, products);
}

TradeLogAds ShopItem::EarnFromAdsLog() const {
    const TradeLogEarnByAds& byAds = Require(log).earnFromAdsLog;
    // The amount comes from the products given for ads, which is why products is not passed here.
    return {EarnLog(*log, {byAds.active, static_cast<int>(LogItemType::Ads), byAds.itemId}, GetAdsProducts()),
            byAds.adsLog};
}

TradeLog ShopItem::SpendOnLog() const {
    // Require checks log once for the whole method, so the line that builds the result may read it
    // directly.
    const TradeLogSpend& spend = Require(log).spendOnLog;
    const double amount = price.amount;
    return {spend.active, log->placement, amount, log->spendVirtualCurrencyName, spend.itemType, spend.itemId};
}

void ShopItem::Spend() const {
    BaseFrameworkView::PlayerData().Claim(price.ReverseQuantity());
    RootView::rootView()->LogShopItem(Key(), {price});
}

}  // namespace Orvik
