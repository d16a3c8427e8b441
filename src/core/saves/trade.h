#pragma once

#include "economy/products/product.h"
#include "economy/shop/trade_log.h"

namespace Orvik {

/// Prices to pay and products to receive, each applied to the save data once: first `Spend`, then `Claim`. Whether it
/// is affordable is settled when it is made.
class Trade {
public:
    using ProductList = std::vector<Orvik::Product>;
    using OptionalLog = std::optional<TradeLog>;

    Trade(ProductList prices, ProductList products, OptionalLog earnFromLog = {}, OptionalLog spendOnLog = {},
          bool claimed = false, bool spent = false);
    /// These three drop a log that has no item type.
    Trade(ProductList prices, const Orvik::Product& product, OptionalLog earnFromLog = {}, OptionalLog spendOnLog = {},
          bool claimed = false, bool spent = false);
    Trade(const Orvik::Product& price, const Orvik::Product& product, OptionalLog earnFromLog = {},
          OptionalLog spendOnLog = {}, bool claimed = false, bool spent = false);
    Trade(const Orvik::Product& price, ProductList products, OptionalLog earnFromLog = {}, OptionalLog spendOnLog = {},
          bool claimed = false, bool spent = false);

    const ProductList& Prices() const { return prices_; }
    const ProductList& Products() const { return products_; }
    /// The first of each.
    std::optional<Orvik::Product> Price() const;
    std::optional<Orvik::Product> Product() const;
    const OptionalLog& SpendLog() const { return spendOn_; }
    const OptionalLog& EarnLog() const { return earnFrom_; }
    const std::string& BoosterName() const { return boosterName_; }
    bool Spent() const { return spent_; }
    bool Claimed() const { return claimed_; }
    bool IsMulti() const { return isMulti_; }
    /// The prices that the player could not pay.
    const ProductList& NotEnough() const { return notEnough_; }
    bool IsAffordable() const { return notEnough_.empty(); }

    /// Tests the prices again.
    void Calculate();
    /// False, and logged, when it is unaffordable or has been spent.
    bool Spend();
    /// Nothing when it has been claimed, or has not been spent.
    std::optional<std::vector<ClaimedProduct>> Claim();
    /// Reports the trade to analytics, once.
    void CheckLog();

    void SetBoosterLog(std::string boosterName) { boosterName_ = std::move(boosterName); }
    void OverrideProduct(ProductList products) { products_ = std::move(products); }

private:
    ProductList prices_;
    ProductList products_;
    OptionalLog spendOn_;
    OptionalLog earnFrom_;
    std::string boosterName_;
    bool spent_;
    bool claimed_;
    bool isMulti_;
    ProductList notEnough_;
    bool logged_ = false;
};

}  // namespace Orvik
