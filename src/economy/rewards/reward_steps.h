#pragma once

#include "core/saves/trade.h"
#include "engine/time/time.h"

/// The steps by which every presentation carries out its trade. Each may be repeated, and passes over what has been
/// done already.
namespace Orvik::RewardSteps {

/// From here on the trade counts as carried out if the process dies. False, and logged, when it is unaffordable.
bool Accept(const std::shared_ptr<Trade>& trade);
/// An accepted trade that costs nothing.
std::shared_ptr<Trade> Gift(const Product& product);

void Pay(Trade& trade);
/// Pays, claims every product and saves.
void Grant(Trade& trade);
/// The timer belongs to the world, so the reward comes whatever happens to its presentation.
void GrantAfter(float seconds, Clock clock, std::shared_ptr<Trade> trade, Action afterClaim = {});

/// For presentations that are handed only a product and credit it themselves. `show` starts one; whatever calls
/// `TradeToCredit` inside it takes the trade over, and if nothing does, it is granted at once.
void HandOver(std::shared_ptr<Trade> trade, const Action& show);
/// What to grant in order to credit the product: the trade that is being handed over, or else a gift.
std::shared_ptr<Trade> TradeToCredit(const Product& product);

}  // namespace Orvik::RewardSteps
