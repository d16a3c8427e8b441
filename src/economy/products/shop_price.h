#pragma once

#include "economy/products/product.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Orvik {

class IntegerSerializableDictionary;

/// The period over which purchases of a shop item are counted.
ENGINE_ENUM(StockType, None, Daily, LifeTime, Custom, Subscription, Weekly);

struct ShopStock {
    /// Of the shop item, and of its store product if it has one.
    int key = 0;
    StockType stockType = StockType::None;
    /// How many may be bought within the period.
    int stock = 0;

    friend bool operator==(const ShopStock&, const ShopStock&) = default;

    ENGINE_RECORD(ShopStock, (key, stockType, stock))
};

/// A price that can be paid only so many times.
struct ShopPrice : Product {
    ShopStock priceKey;

    ShopPrice() = default;
    ShopPrice(const Product& product, ShopStock priceKey) : Product(product), priceKey(priceKey) {}

    [[nodiscard]] ShopPrice CloneCurrent() const { return *this; }

    /// The period's purchases by item key; null without a limit. This and the next two raise `std::out_of_range` for
    /// `Custom` and `Subscription`, which nothing counts. A number outside the enumeration, as a remote shop may hold,
    /// raises it here, while the next two take it as out of stock with nothing bought.
    IntegerSerializableDictionary* BoughtCounts() const;
    bool IsInStock() const;
    /// (bought, `stock`)
    Vec2Int GetProgress() const;

    /// The store's own text for a real-money price, else the amount.
    std::string GetPriceText() const;
    Sprite GetImageSprite() const;

    friend bool operator==(const ShopPrice&, const ShopPrice&) = default;

    ENGINE_TYPE(ShopPrice, Product, (priceKey))
};

}  // namespace Orvik
