/*
 * Writes trades into the player's saved text before they are claimed, by carrying them out on a
 * copy of the record. `PreSave` puts a trade on a per-run list and saves; that save comes back
 * through `JsonWithPendingTrades`, which applies what each listed trade still owes. The list holds
 * weak pointers and is pruned on each access, so claimed or dropped trades stop counting by
 * themselves.
 */
#include "core/saves/pre_save.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/trade.h"
#include "core/views/base_framework_view.h"

namespace Orvik::OrvikDataHelper {

namespace {

struct PendingTrades {
    std::vector<std::weak_ptr<const Trade>> trades;
};

/// Claiming one of these, even into a copy, would change the live state of the day, the events or the builder.
bool IsKeptElsewhere(const Product& product) {
    return product.quantity == Quantity::CustomDailyProperty || product.quantity == Quantity::EventItem ||
           product.quantity == Quantity::Stock || product.quantity == Quantity::Quest;
}

ReactivePlayerData CopyOf(const ReactivePlayerData& data) {
    ReactivePlayerData copy;
    CopyFields(copy, data);
    // Rebuilds what derives from the stored fields, such as `CustomDateTime`.
    copy.Validate();
    return copy;
}

void ClaimAhead(ReactivePlayerData& copy, const Product& product) {
    if (!IsKeptElsewhere(product)) copy.Claim(product, true, true);
}

void CarryOutAhead(ReactivePlayerData& copy, std::span<const Product> spends, std::span<const Product> claims) {
    for (const Product& price : spends) ClaimAhead(copy, price.ReverseQuantity());
    for (const Product& product : claims) ClaimAhead(copy, product);
}

void CarryOutAhead(ReactivePlayerData& copy, const Trade& trade) {
    // The price of a spent trade has already left the live record, and taking it again would
    // charge twice.
    CarryOutAhead(copy, trade.Spent() ? std::span<const Product>() : trade.Prices(), trade.Products());
}

std::vector<std::weak_ptr<const Trade>>& Unclaimed() {
    auto& trades = PerRun<PendingTrades>().trades;
    // `expired` is tested first, as `lock` would give null. A claimed trade must go, or its
    // products would be saved twice.
    std::erase_if(trades, [](const auto& trade) { return trade.expired() || trade.lock()->Claimed(); });
    return trades;
}

}  // namespace

void JsonPreSavePlayerDataSpendClaim(const std::vector<Product>& spends, const std::vector<Product>& claims) {
    try {
        ReactivePlayerData copy = CopyOf(BaseFrameworkView::PlayerData());
        CarryOutAhead(copy, spends, claims);
        // This save also counts the pending trades, since it goes through `JsonWithPendingTrades`.
        copy.Save();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        throw;
    }
}

void PreSave(const std::shared_ptr<Trade>& trade) {
    // `Spent` is asked first, because a player who has paid may no longer be able to afford the
    // price.
    if (Require(trade).Claimed() || !(trade->Spent() || trade->IsAffordable())) return;

    const auto isThisOne = [&](const auto& pending) { return pending.lock() == trade; };
    if (std::ranges::any_of(trade->Prices(), IsKeptElsewhere) ||
        std::ranges::any_of(trade->Products(), IsKeptElsewhere)) {
        if (!trade->Spent()) trade->Spend();
        trade->Claim();
    } else if (std::ranges::none_of(Unclaimed(), isThisOne)) {
        // Listed once only; a second entry would apply the same trade twice to the copy.
        Unclaimed().push_back(trade);
    }
    BaseFrameworkView::PlayerData().Save();
    // A trade carried out at once may have changed the day's record as well.
    BaseFrameworkView::DailyData().Save();
}

std::string JsonWithPendingTrades(const ReactivePlayerData& data) {
    if (Unclaimed().empty()) return ToJson(data);

    ReactivePlayerData copy = CopyOf(data);
    // One bad product must not keep everything else from being saved.
    for (const auto& trade : Unclaimed()) Guarded("pre-save", [&] { CarryOutAhead(copy, *trade.lock()); });
    return ToJson(copy);
}

}  // namespace Orvik::OrvikDataHelper
