#pragma once

#include "economy/products/product.h"
#include "economy/shop/trade_log.h"

namespace Orvik {

class IntegerSerializableDictionary;
class LongSerializableDictionary;

/// Which record keeps an item's counters, and so when they start again.
ENGINE_ENUM(AdsItemCountDownType, Unlimited, Daily, Weekly, WaveSession);
ENGINE_ENUM(AdsItemState, None = 0, WatchAds = 1, Receivable = 2, Wait = 4, Complete = 8, ConditionNotValid = 16,
            FreeTake = 32);
ENGINE_FLAGS(AdsItemState);

/// A reward that is earned by watching videos.
class AdsItem : public Reflected {
public:
    int key = 0;
    AdsItemCountDownType countDownType = AdsItemCountDownType::Unlimited;
    /// Videos for each reward.
    int countToGetReward = 1;
    /// Rewards in each period.
    int maxInDay = 1;
    std::vector<Product> products;
    bool takeRandom = false;
    /// Seconds between videos.
    int adsTimeGap = 0;
    int customCondition = 0;
    TradeLogAds adsLog;
    std::string boosterName;

    /// By item key: the videos watched towards the next reward, the rewards taken and the time of the next video.
    IntegerSerializableDictionary& AdsRewardCounter() const;
    IntegerSerializableDictionary& AdsRewardTaken() const;
    LongSerializableDictionary& AdsTimeTick() const;

    virtual AdsItemState GetState() const;
    /// A remote copy of the shop database may count in a period that this version does not know.
    bool HasKnownPeriod() const { return IsEnumMember(countDownType); }
    bool IsInStock() const;
    /// The products times `multiple`; with `takeRandom` only one, drawn with the parameters as weights.
    std::vector<Product> Multiple(int multiple) const;

private:
    /// A remote copy of the shop database may name a condition that this game does not know.
    bool MeetsCondition() const;

    ENGINE_TYPE(AdsItem, Reflected,
                (key, countDownType, countToGetReward, maxInDay, products, takeRandom, adsTimeGap, customCondition,
                 adsLog, boosterName))
};

}  // namespace Orvik
