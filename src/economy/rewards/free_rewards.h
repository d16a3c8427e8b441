#pragma once

#include "economy/rewards/show_reward_input.h"

/// The requests of quests, gifts and the like, which cost nothing.
///
/// `ScreenRoot::ShowReward` saves a reward as soon as it is presented. So a source marks it as taken just before that
/// call, and never in the after-claim callback: marker and reward then reach the disk together.

namespace Orvik {

TradeLog EarnLogOf(const Product& reward, int itemType, int placement, std::string itemId);

/// For a reward that a video can multiply, and that the interstitial of `logShowInterstitial`, if set, follows.
std::shared_ptr<ShowRewardInput> FreeRewardInput(const Product& reward, const TradeLog& earnLog, RewardTypeFlag flag,
                                                 float multiple,
                                                 const Ref<Vostrel::InterstitialLogDataView>& logShowInterstitial);

}  // namespace Orvik
