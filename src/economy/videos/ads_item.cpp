/*
 * Works out an item's state and rewards from counters that live in the save records, not in the
 * item. The period picks the record and the item's key picks the entry. The accessors return
 * references into the record, so what a caller writes through them changes the record itself, and
 * saving it is left to the caller.
 */
#include "economy/videos/ads_item.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/saves/session_data.h"
#include "foundation/collections/weighted_picks.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(AdsItem);

namespace {

/// The four records name their video counters alike, so one `pick` serves them all.
template <class Pick>
auto& FromRecord(AdsItemCountDownType countDownType, Pick pick) {
    switch (countDownType) {
        case AdsItemCountDownType::Unlimited: return *pick(BaseFrameworkView::PlayerData());
        case AdsItemCountDownType::Daily: return *pick(BaseFrameworkView::DailyData());
        case AdsItemCountDownType::Weekly: return *pick(BaseFrameworkView::WeeklyData());
        case AdsItemCountDownType::WaveSession: return *pick(BaseFrameworkView::WaveData());
    }
    // Reached with a period outside the enum, which a remote database can bring; HasKnownPeriod
    // lets a caller find out first.
    throw std::out_of_range("countDownType");
}

/// None when nothing has weight.
std::vector<Product> DrawOne(const std::vector<Product>& products) {
    // A lone product skips the draw, so it is returned even if its parameter is 0.
    if (products.size() == 1) return products;

    std::vector<int> weights;
    weights.reserve(products.size());
    for (const Product& product : products) weights.push_back(product.parameter);
    if (const int drawn = DrawWeightedIndex(weights); drawn >= 0) return {products[drawn]};
    Log::Error("Error:GetByWeight");
    return {};
}

}  // namespace

IntegerSerializableDictionary& AdsItem::AdsRewardCounter() const {
    return FromRecord(countDownType, [](auto& record) { return &record.adsRewardCounter; });
}

IntegerSerializableDictionary& AdsItem::AdsRewardTaken() const {
    return FromRecord(countDownType, [](auto& record) { return &record.adsRewardTaken; });
}

LongSerializableDictionary& AdsItem::AdsTimeTick() const {
    return FromRecord(countDownType, [](auto& record) { return &record.adsTimeTick; });
}

bool AdsItem::MeetsCondition() const {
    try {
        // An out_of_range from this call counts as a failed condition, so GetState answers
        // ConditionNotValid instead of throwing.
        return BaseFrameworkView::BaseGameController().GetCustomCondition(customCondition);
    } catch (const std::out_of_range&) {
        Log::Warning(
            fmt::format("the ads item {} names the unknown condition {}, so it is not offered", key, customCondition));
        return false;
    }
}

AdsItemState AdsItem::GetState() const {
    // The first match wins. An item out of stock is Complete even with a full counter, and a full
    // counter is Receivable even while the gap between videos still runs.
    if (!MeetsCondition()) return AdsItemState::ConditionNotValid;
    if (!IsInStock()) return AdsItemState::Complete;
    // At least one video is needed: with countToGetReward at 0 the limit is max(1, 0) = 1, so a
    // counter of 0 is not yet enough.
    if (AdsRewardCounter()[key] >= std::max(1, countToGetReward)) return AdsItemState::Receivable;
    return DateTime::Now() >= DateTime(AdsTimeTick()[key]) ? AdsItemState::WatchAds : AdsItemState::Wait;
}

bool AdsItem::IsInStock() const {
    // With maxInDay at 3, a count of 2 is in stock and a count of 3 is not. Unlimited items do not
    // look at the count.
    return countDownType == AdsItemCountDownType::Unlimited || AdsRewardTaken()[key] != maxInDay;
}

std::vector<Product> AdsItem::Multiple(int multiple) const {
    std::vector<Product> rewards = takeRandom ? DrawOne(products) : products;
    // Changes a copy, so the item's own products keep their amounts for the next call.
    for (Product& reward : rewards) reward = reward.Multiple(multiple);
    return rewards;
}

}  // namespace Orvik
