/*
 * Holds the rules for proposing, starting and ending a timed shop offer. ActiveOffer marks the
 * offer in the day's record and stores its end as ticks in the player's record, and IsOfferActive
 * reads both back. An offer therefore counts as active only with today's mark and an end still
 * ahead, and while its item is in stock and not yet bought today.
 */
#include "economy/offers/offer.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "core/settings/game_setting.h"
#include "economy/shop/shop_database.h"
#include "foundation/timing/calendar.h"
#include "game/flow/base_game_controller.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {

ENGINE_REGISTER(Offer);

namespace {

using View = BaseFrameworkView;

constexpr int kNoAdsKey = 0;

}  // namespace

std::shared_ptr<ShopItem> Offer::ShopItem() const { return ShopDatabase::Current().GetShopItem(key); }

std::vector<Product> Offer::GetProducts() const {
    std::vector<Product> all = Require(ShopItem(), "the offer has no shop item").products;
    all.insert(all.end(), bonuses.begin(), bonuses.end());
    return all;
}

LongSerializableDictionary& Offer::TimeTick() { return View::PlayerData().offerTimeTick; }

bool Offer::IsReadyToShowOnSession() const {
    const ReactivePlayerData& player = View::PlayerData();
    // A tutorialStep of 0 or more holds offers back; a negative value lets them through.
    if (player.tutorialStep >= 0) return false;

    const GameSetting& setting = View::GameSetting();
    if (player.openTimes < setting.openTimesToOfferShow || player.playTimes < setting.playTimesToOfferShow)
        return false;
    if (View::SessionData().offerChecker[key] || View::DailyData().offerChecker[key]) return false;
    return !RemovesAdsAgain() && IsRuleMet();
}

bool Offer::IsReadyToShowOnDay() const { return !View::DailyData().offerPopupShowed[key]; }

bool Offer::RandomShowRate() const {
    constexpr int kPercent = 100;
    return (1 - displayRate) * kPercent < static_cast<float>(Random::Range(0, kPercent));
}

void Offer::ActiveOffer() const {
    if (countDownOffer <= 0) Log::Error("count down too small");
    // Worked out before any record changes, so an unlisted countDownTrim throws without leaving
    // the offer half started.
    const DateTime end = EndFromNow();

    ReactivePlayerDailyData& today = View::DailyData();
    // A second activation on the same day stops here and keeps the stored end, so repeated calls
    // cannot extend the countdown.
    if (today.offerChecker[key]) return;
    today.offerChecker.Set(key, true);
    TimeTick().Set(key, end.Ticks());
    today.Save();
    View::PlayerData().Save();
    // Published after both records are updated, so a listener that calls IsOfferActive sees the
    // new mark and end.
    SubjectController::OfferActivated().Publish(key);
}

bool Offer::IsOfferActive() const {
    if (RemovesAdsAgain()) return false;
    if (const auto item = ShopItem(); !item || !item->IsInStock()) return false;

    const ReactivePlayerDailyData& today = View::DailyData();
    return !today.offerBought[key] && today.offerChecker[key] && DateTime::Now() < EndTime();
}

DateTime Offer::EndTime() const { return DateTime(TimeTick()[key]); }

bool Offer::IsRuleMet() const {
    switch (ruleEnum) {
        case OfferRuleEnum::GameLogicDecide: return View::BaseGameController().IsOfferOkayToShow(key);
        case OfferRuleEnum::ActiveAfterTime: return Time::Now() > amountTime;
        case OfferRuleEnum::PlayTimes: return View::PlayerData().playTimes > playTimes;
    }
    return false;
}

bool Offer::RemovesAdsAgain() const { return key == kNoAdsKey && AdsManager::NoAds(); }

DateTime Offer::EndFromNow() const {
    constexpr int kDaysInWeek = 7;
    const DateTime end = DateTime::Now().AddSeconds(countDownOffer);
    switch (countDownTrim) {
        case CountDownTrim::None: return end;
        // Cuts back to the midnight that opens the end's day: 86400 seconds from 15:00 reaches
        // 15:00 tomorrow, which becomes 00:00 tomorrow, 9 hours away.
        case CountDownTrim::EndOfDay: return end.Date();
        // Does not use countDownOffer: the end is 7 days after the start of the current week.
        case CountDownTrim::EndOfWeek: return OrvikExtensions::StartOfWeek(DateTime::Now()).AddDays(kDaysInWeek);
    }
    throw std::out_of_range("countDownTrim");
}

}  // namespace Orvik
