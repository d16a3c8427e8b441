#pragma once

#include "economy/products/quantity.h"
#include "foundation/prelude.h"

namespace Orvik {

struct ClaimedProduct;
struct ShopPrice;
struct ShopStock;

/// A reward, price, booster, unlock or action. What `index` and the parameters mean depends on the kind.
struct Product {
    Orvik::Quantity quantity = Quantity::Gold;
    /// Negative for a price that is being spent.
    int amount = 0;
    int parameter = 0;
    int parameter2 = 0;
    int index = 0;

    Product() = default;
    /// The index comes before the parameters here, unlike in the stored form.
    Product(Orvik::Quantity quantity, int amount, int index = 0, int param1 = 0, int param2 = 0)
        : quantity(quantity), amount(amount), parameter(param1), parameter2(param2), index(index) {}

    /// The price of every free trade.
    static Product Free() { return {Quantity::Free, 0}; }

    Orvik::Quantity Quantity() const { return quantity; }
    void SetQuantity(Orvik::Quantity value) { quantity = value; }
    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }
    bool IsActive() const { return parameter2 == 1; }
    void SetIsActive(bool active) { parameter2 = active ? 1 : 0; }

    [[nodiscard]] Product Clone() const { return *this; }
    [[nodiscard]] Product Clone(int newAmount) const { return {quantity, newAmount, index, parameter, parameter2}; }
    [[nodiscard]] Product AlterAmount(int value) const { return Clone(value); }
    /// Both saturate, so that a large reward never turns into a debt.
    [[nodiscard]] Product Multiple(int multiple) const;
    [[nodiscard]] Product Multiple(float multiple) const;
    /// Claiming the result spends this price.
    [[nodiscard]] Product ReverseQuantity() const { return Clone(-amount); }

    ClaimedProduct CloneAsClaimed() const;
    /// A plain copy: nothing is drawn.
    ClaimedProduct ConvertRandom() const;
    ShopPrice ToShopPrice(ShopStock pricePriceKey) const;

    /// For the log.
    std::string GetString() const;

    friend bool operator==(const Product&, const Product&) = default;

    ENGINE_RECORD(Product, (quantity, amount, parameter, parameter2, index))
};

/// What a claim really gave.
struct ClaimedProduct : Product {
    using Product::Product;

    /// Raises `std::out_of_range` for the kinds that are neither.
    bool IsVirtualItem() const;

    ENGINE_TYPE(ClaimedProduct, Product, ())
};

/// What the bus carries when a `SystemAction` or `GameAction` product is claimed.
struct ProductAction {
    int index = 0;
    int amount = 0;
    int parameter = 0;
    int parameter2 = 0;

    static ProductAction FromProduct(const Product& product) {
        return {product.index, product.amount, product.parameter, product.parameter2};
    }

    friend bool operator==(const ProductAction&, const ProductAction&) = default;

    ENGINE_RECORD(ProductAction, (index, amount, parameter, parameter2))
};

}  // namespace Orvik
