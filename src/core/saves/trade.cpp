/*
 * Carries out an exchange of prices for products against the player's record. The constructors all
 * end in the first one, which tests the prices through `Calculate`; `Spend` relies on that stored
 * result, and `Claim` on the flag that `Spend` sets. The flags make each step happen once, and the
 * first attempt to spend also reports the trade.
 */
#include "core/saves/trade.h"

#include "core/saves/reactive_player_data.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

namespace {

std::optional<Product> FirstOf(const std::vector<Product>& list) {
    return list.empty() ? std::nullopt : std::optional(list.front());
}

std::optional<TradeLog> IfTyped(std::optional<TradeLog> log) {
    return log && log->itemType != static_cast<int>(LogItemType::None) ? std::move(log) : std::nullopt;
}

}  // namespace

// `isMulti_` reads `products_` after the move into it, which works because `products_` is declared
// earlier. It keeps its value when `OverrideProduct` changes the list.
Trade::Trade(ProductList prices, ProductList products, OptionalLog earnFromLog, OptionalLog spendOnLog, bool claimed,
             bool spent)
    : prices_(std::move(prices)),
      products_(std::move(products)),
      spendOn_(std::move(spendOnLog)),
      earnFrom_(std::move(earnFromLog)),
      spent_(spent),
      claimed_(claimed),
      isMulti_(products_.size() > 1) {
    Calculate();
}

Trade::Trade(ProductList prices, const Orvik::Product& product, OptionalLog earnFromLog, OptionalLog spendOnLog,
             bool claimed, bool spent)
    : Trade(std::move(prices), ProductList{product}, IfTyped(std::move(earnFromLog)), IfTyped(std::move(spendOnLog)),
            claimed, spent) {}

Trade::Trade(const Orvik::Product& price, const Orvik::Product& product, OptionalLog earnFromLog,
             OptionalLog spendOnLog, bool claimed, bool spent)
    : Trade(ProductList{price}, product, std::move(earnFromLog), std::move(spendOnLog), claimed, spent) {}

Trade::Trade(const Orvik::Product& price, ProductList products, OptionalLog earnFromLog, OptionalLog spendOnLog,
             bool claimed, bool spent)
    : Trade(ProductList{price}, std::move(products), IfTyped(std::move(earnFromLog)), IfTyped(std::move(spendOnLog)),
            claimed, spent) {}

std::optional<Product> Trade::Price() const { return FirstOf(prices_); }

std::optional<Product> Trade::Product() const { return FirstOf(products_); }

// The result stands until the next call, so a trade held while balances change needs this before
// `Spend`.
void Trade::Calculate() {
    notEnough_.clear();
    for (const Orvik::Product& price : prices_) {
        if (!BaseFrameworkView::PlayerData().IsAffordable(price)) notEnough_.push_back(price);
    }
}

bool Trade::Spend() {
    if (!IsAffordable() || spent_) {
        CheckLog();
        Log::Error("It's not affordable to spendOn");
        return false;
    }

    // Set before the prices are claimed, so that a listener that calls `Spend` again meanwhile is
    // refused.
    spent_ = true;
    for (const Orvik::Product& price : prices_) BaseFrameworkView::PlayerData().Claim(price.ReverseQuantity());
    CheckLog();
    return true;
}

std::optional<std::vector<ClaimedProduct>> Trade::Claim() {
    if (claimed_) return std::nullopt;
    if (!spent_) {
        Log::Error("not spent yet to claim");
        return std::nullopt;
    }

    claimed_ = true;
    // An empty list differs from nothing: the claim went through, but no product left anything to
    // show.
    return BaseFrameworkView::PlayerData().Claim(products_);
}

void Trade::CheckLog() {
    if (!std::exchange(logged_, true)) BaseFrameworkView::BaseGameController().CheckLogVirtualCurrency(*this);
}

}  // namespace Orvik
