/*
 * Builds the request for a reward that costs nothing, from a free price, the reward and a log
 * entry that describes what was earned.
 */
#include "economy/rewards/free_rewards.h"

namespace Orvik {

TradeLog EarnLogOf(const Product& reward, int itemType, int placement, std::string itemId) {
    return {.active = true,
            .placement = placement,
            .amount = static_cast<double>(reward.amount),
            .virtualCurrencyName = EnumName(reward.quantity),
            .itemType = itemType,
            .itemId = std::move(itemId)};
}

std::shared_ptr<ShowRewardInput> FreeRewardInput(const Product& reward, const TradeLog& earnLog, RewardTypeFlag flag,
                                                 float multiple,
                                                 const Ref<Vostrel::InterstitialLogDataView>& logShowInterstitial) {
    auto input = std::make_shared<ShowRewardInput>(std::make_shared<Trade>(Product::Free(), reward, earnLog), flag, 0,
                                                   reward.parameter, multiple, earnLog.itemId);
    // If this is not set, the request keeps its default. `PopupShowRewardBase` shows an
    // interstitial on closing just when the field holds a value.
    if (logShowInterstitial) input->logInterstitial = logShowInterstitial->data;
    return input;
}

}  // namespace Orvik
