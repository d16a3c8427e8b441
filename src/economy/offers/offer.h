#pragma once

#include "economy/products/product.h"

namespace Orvik {

class LongSerializableDictionary;
class ShopItem;

ENGINE_ENUM(OfferRuleEnum, GameLogicDecide, ActiveAfterTime, PlayTimes);
ENGINE_ENUM(CountDownTrim, None, EndOfDay, EndOfWeek);

/// A shop item that is sold for a limited time. It is proposed at most once a run and once a day.
class Offer {
public:
    /// Of the shop item.
    int key = 0;
    OfferRuleEnum ruleEnum = OfferRuleEnum::GameLogicDecide;
    /// The seconds since the start, or the games played, that its rule must exceed.
    float amountTime = 0;
    int playTimes = 0;
    /// How many seconds it runs.
    int countDownOffer = 0;
    CountDownTrim countDownTrim = CountDownTrim::None;
    std::vector<Product> bonuses;
    /// Whether, how late and with what chance the home screen proposes it.
    bool activeWhenScreenShow = false;
    float delayToShow = 0;
    float displayRate = 1;

    /// Null when the catalogue has none.
    std::shared_ptr<Orvik::ShopItem> ShopItem() const;
    /// The item's products, then the bonuses.
    std::vector<Product> GetProducts() const;
    /// When each offer ends.
    static LongSerializableDictionary& TimeTick();

    bool IsReadyToShowOnSession() const;
    bool IsReadyToShowOnDay() const;
    bool RandomShowRate() const;
    /// Starts the countdown, unless it was started today.
    void ActiveOffer() const;
    bool IsOfferActive() const;
    /// Of its latest activation.
    DateTime EndTime() const;

    ENGINE_RECORD(Offer, (key, ruleEnum, amountTime, playTimes, countDownOffer, countDownTrim, bonuses,
                          activeWhenScreenShow, delayToShow, displayRate))

private:
    bool IsRuleMet() const;
    bool RemovesAdsAgain() const;
    DateTime EndFromNow() const;
};

}  // namespace Orvik
