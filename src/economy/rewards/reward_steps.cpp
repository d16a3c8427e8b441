#include "economy/rewards/reward_steps.h"

#include "core/saves/pre_save.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/views/base_framework_view.h"

namespace Orvik::RewardSteps {
namespace {

struct HandedOver {
    std::shared_ptr<Trade> trade;
};

/// Carried out by the game or the system, which save what comes of it: it cannot be written ahead into a save.
bool IsAction(const Product& product) {
    return product.quantity == Quantity::GameAction || product.quantity == Quantity::SystemAction ||
           product.quantity == Quantity::SystemGameAction;
}

}  // namespace

bool Accept(const std::shared_ptr<Trade>& trade) {
    const bool isSettled = Require(trade).Claimed() || trade->Spent();
    // It refuses, and says why.
    if (!isSettled && !trade->IsAffordable()) return trade->Spend();
    // So the price is saved in the frame in which the action is carried out, and the presentation only shows it.
    if (!trade->Claimed() && std::ranges::any_of(trade->Products(), IsAction)) {
        Grant(*trade);
        return true;
    }
    OrvikDataHelper::PreSave(trade);
    return true;
}

std::shared_ptr<Trade> Gift(const Product& product) {
    auto trade = std::make_shared<Trade>(Product::Free(), product);
    Accept(trade);
    return trade;
}

void Pay(Trade& trade) {
    if (!trade.Spent() && !trade.Claimed()) trade.Spend();
    trade.CheckLog();
}

void Grant(Trade& trade) {
    Pay(trade);
    trade.Claim();
    BaseFrameworkView::PlayerData().CheckAndTurnOnSave();
    BaseFrameworkView::PlayerData().Save();
    BaseFrameworkView::DailyData().Save();
}

void GrantAfter(float seconds, Clock clock, std::shared_ptr<Trade> trade, Action afterClaim) {
    const auto grant = [trade = std::move(trade), afterClaim = std::move(afterClaim)] {
        Grant(*trade);
        if (afterClaim) afterClaim();
    };
    StartTimer(seconds, grant, clock);
}

void HandOver(std::shared_ptr<Trade> trade, const Action& show) {
    std::shared_ptr<Trade>& offered = PerRun<HandedOver>().trade;
    std::shared_ptr<Trade> outer = std::exchange(offered, std::move(trade));
    Guarded("a reward's presentation", show);
    if (const std::shared_ptr<Trade> untaken = std::exchange(offered, std::move(outer))) Grant(*untaken);
}

std::shared_ptr<Trade> TradeToCredit(const Product& product) {
    std::shared_ptr<Trade>& offered = PerRun<HandedOver>().trade;
    return offered && offered->Product() == product ? std::exchange(offered, nullptr) : Gift(product);
}

}  // namespace Orvik::RewardSteps
