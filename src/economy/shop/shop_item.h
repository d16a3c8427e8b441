#pragma once

#include "economy/products/shop_price.h"
#include "economy/shop/trade_log.h"

namespace Orvik {

struct TradeLogSpend {
    bool active = false;
    int itemType = 0;
    std::string itemId;

    ENGINE_RECORD(TradeLogSpend, (active, itemType, itemId))
};

using TradeLogEarn = TradeLogSpend;

struct TradeLogEarnByAds {
    bool active = false;
    /// The video's placement.
    std::string adsLog;
    std::string itemId;

    ENGINE_RECORD(TradeLogEarnByAds, (active, adsLog, itemId))
};

struct TradeLogEarnByIap {
    bool active = false;

    ENGINE_RECORD(TradeLogEarnByIap, (active))
};

/// What the logs of a shop item's purchases are built from.
struct ShopItemLog {
    int placement = 0;
    std::string earnVirtualCurrencyName;
    std::string spendVirtualCurrencyName;
    /// Set for a booster, whose use is logged.
    std::string boosterName;
    TradeLogSpend spendOnLog;
    TradeLogEarn earnFromLog;
    TradeLogEarnByAds earnFromAdsLog;
    TradeLogEarnByIap earnFromIapLog;

    ENGINE_RECORD(ShopItemLog, (placement, earnVirtualCurrencyName, spendVirtualCurrencyName, boosterName, spendOnLog,
                                earnFromLog, earnFromAdsLog, earnFromIapLog))
};

class ShopItem {
public:
    ShopPrice price;
    std::vector<Orvik::Product> products;
    /// What a purchase by video gives, where that differs.
    std::vector<Orvik::Product> adsProducts;
    std::vector<Orvik::Product> extraProducts;
    std::shared_ptr<ShopItemLog> log = std::make_shared<ShopItemLog>();
    std::string description;
    bool takeRandom = false;
    /// For an item that is used inside a game: spending it holds the saving of the player's record.
    bool ignoreSave = false;

    ShopItem() = default;
    /// The item starts with an empty log whatever is passed; see `SetLog`.
    ShopItem(const ShopPrice& price, const Orvik::Product& product, const std::shared_ptr<ShopItemLog>& /*log*/ = {})
        : price(price), products{product}, adsProducts{product} {}

    int Key() const { return price.priceKey.key; }
    /// The game is asked what a `CustomProduct` price is now.
    ShopPrice Price() const;
    Quantity OriginalPriceQuantity() const { return price.quantity; }
    bool IsInStock() const;

    /// The first.
    std::optional<Orvik::Product> Product() const;
    const std::vector<Orvik::Product>& GetProducts() const { return products; }
    const std::vector<Orvik::Product>& GetAdsProducts() const { return adsProducts.empty() ? products : adsProducts; }
    std::vector<Orvik::Product> GetProductsWithExtra() const;

    const std::string& BoosterName() const { return Require(log).boosterName; }
    void SetLog(std::shared_ptr<ShopItemLog> l) { log = std::move(l); }
    TradeLog EarnFromLog() const;
    TradeLogAds EarnFromAdsLog() const;
    TradeLog SpendOnLog() const;

    /// It shares the log.
    std::shared_ptr<ShopItem> Clone() const { return std::make_shared<ShopItem>(*this); }
    /// Pays for an item that has been used inside a game.
    void Spend() const;

    ENGINE_RECORD(ShopItem, (price, products, adsProducts, extraProducts, log, description, takeRandom, ignoreSave))
};

}  // namespace Orvik
