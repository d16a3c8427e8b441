#pragma once

#include "economy/products/product.h"

namespace Orvik {

class ReactivePlayerData;
class Trade;

/// Keeps a reward safe between being shown and being claimed.
namespace OrvikDataHelper {

/// Saves the player's record as it will be after these prices and products, and leaves the live one as it is. The kinds
/// that are kept elsewhere are left out.
void JsonPreSavePlayerDataSpendClaim(const std::vector<Product>& spends, const std::vector<Product>& claims);

/// Saves now, and makes every save count the trade as carried out until `Trade::Claim` has run or the trade is gone, so
/// that it is paid for once and granted once whenever the process dies. No hold on saving is needed with it.
///
/// A trade that reaches beyond the player's file cannot be saved ahead, and is carried out at once instead. Nothing
/// happens for one that is unaffordable or has been claimed.
void PreSave(const std::shared_ptr<Trade>& trade);

/// The text of the player's file: the record, with what is outstanding of the pre-saved trades.
std::string JsonWithPendingTrades(const ReactivePlayerData& data);

}  // namespace OrvikDataHelper
}  // namespace Orvik
