/*
 * Runs the shop's catalogue on a small configured set: two shop items, one offer and one video
 * item. The tests look entries up by key, then check the logs, copies, countdowns and states
 * derived from them. Offers and video items keep their progress in the day's data, so clearing
 * that data starts them again. The clock is fixed at boot, which makes the expected end times
 * exact.
 */
#include "economy/shop/shop_database.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/trade.h"
#include "economy/shop/subscription_item.h"
#include "economy/shop/trade_data.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class ShopDatabaseTest : public FrameworkTest {
protected:
    void SetUp() override {
        WallClock::Set(DateTime(2027, 1, 6, 15), {});  // A Wednesday.
        // Key 2 ties the second item to its store descriptor, and key 1 is used separately by a
        // shop item, an offer and a video item.
        SetShop(R"({
            "storeProductDescriptors": [{"key": 2, "storeProductId": "gems.small"}],
            "shopItems": [
                {"price": {"quantity": "Gold", "amount": 40, "priceKey": {"key": 1}}, "products": [["Spin", 3]],
                 "description": "Spins", "ignoreSave": true,
                 "log": {"placement": 1, "spendOnLog": [true, 5, "spins"], "earnFromAdsLog": [true, "shop", "video"]}},
                {"price": {"quantity": "IapBuying", "priceKey": {"key": 2}}, "products": [["Diamond", 10]]}],
            "offers": [{"key": 1, "countDownOffer": 86400, "ruleEnum": "PlayTimes"}],
            "adsItems": [{"key": 1, "countDownType": "Daily", "countToGetReward": 0}]})");
        Boot();
    }

    static ShopDatabase& Shop() { return ShopDatabase::Current(); }
};

TEST_F(ShopDatabaseTest, AnItemsLogsDependOnHowItIsPaidFor) {
    const auto spins = Shop().GetShopItem(1);
    // The amount 40 and placement come from the item, while the configured log supplies the type 5
    // and the name.
    EXPECT_EQ(ToJson(spins->SpendOnLog()), ToJson(TradeLog{true, 1, 40, "", 5, "spins"}));
    EXPECT_EQ(ToJson(spins->EarnFromAdsLog()), ToJson(TradeLogAds{{true, 1, 3, "", 1, "video"}, "shop"}));
    // The paid item has no log settings, so its entry takes the product's amount of 10 and the
    // store id as its name.
    EXPECT_EQ(ToJson(Shop().GetShopItem(2)->EarnFromLog()), ToJson(TradeLog{false, 0, 10, "", 2, "gems.small"}));
}

TEST_F(ShopDatabaseTest, ACloneIsWholeAndSharesOnlyTheLog) {
    const auto item = Shop().GetShopItem(1);
    const auto clone = item->Clone();
    EXPECT_EQ(ToJson(*clone), ToJson(*item));
    // Changing the copy's product must not reach the original, so products are copied deeply,
    // while both items point to one log.
    clone->products[0].amount = 99;
    EXPECT_EQ(item->Product()->amount, 3);
    EXPECT_EQ(clone->log, item->log);
}

TEST_F(ShopDatabaseTest, ARemoteCatalogueReplacesTheListsThatItNames) {
    // The catalogue arrives as text inside JSON, hence the escaped quotes. Its list holds a null
    // entry, which must not keep key 8 from being found.
    SetRemote(R"({"shop_database": "{\"shopItems\": [null, {\"price\": {\"priceKey\": {\"key\": 8}}}]}"})");
    StartServices();
    RunFrames(5);
    // The fetched catalogue is looked at after a restart. It names only the shop items, so key 1
    // is gone from them while the offer stays.
    Reboot();

    EXPECT_TRUE(Shop().GetShopItem(8));
    EXPECT_FALSE(Shop().GetShopItem(1));
    EXPECT_TRUE(Shop().GetOffer(1));
    EXPECT_FALSE(Shop().GetReward(0));
}

TEST_F(ShopDatabaseTest, ExtrasComeLastAndASubscriptionLogsItsFirstReward) {
    ShopItem item;
    item.products = {Product(Quantity::Gold, 5), Product(Quantity::Diamond, 1)};
    item.extraProducts = {Product(Quantity::Spin, 2)};
    EXPECT_THAT(item.GetProductsWithExtra(),
                testing::ElementsAre(item.products[0], item.products[1], item.extraProducts[0]));
    EXPECT_EQ(item.GetAdsProducts(), item.products);

    SubscriptionItem club;
    club.rewards = {Product(Quantity::Diamond, 4)};
    club.log.amount = 9;
    // The first reward's 4 overrides the configured 9 until the switch is turned off.
    EXPECT_EQ(club.Log().amount, 4);
    club.useAmountFromReward = false;
    EXPECT_EQ(club.Log().amount, 9);

    // An index below or beyond the list yields nothing and writes one log line each time, hence
    // the count of 2.
    EXPECT_FALSE(Shop().GetReward(-1) || Shop().GetReward(5));
    EXPECT_EQ(Log::CountOf("not found reward"), 2);
}

TEST_F(ShopDatabaseTest, TradeDataDescribesATrade) {
    const auto trade =
        FromJson<TradeData>(R"({"price": {"quantity": 100}, "return": {"amount": 5}, "boosterName": "undo"})")
            ->GetTrade();
    // The return names no quantity and is read as gold.
    EXPECT_EQ(trade->Product(), Product(Quantity::Gold, 5));
    EXPECT_EQ(trade->BoosterName(), "undo");
    EXPECT_FALSE(trade->EarnLog());
}

TEST_F(ShopDatabaseTest, AnOffersEndIsTrimmedAsConfigured) {
    const auto offer = Shop().GetOffer(1);
    // The countdown is one day from Wednesday at 15:00. Untrimmed it ends on Thursday at 15:00,
    // trimmed to the day at the midnight before, and trimmed to the week at the start of Monday
    // the 11th.
    const std::pair<CountDownTrim, DateTime> cases[] = {{CountDownTrim::None, DateTime::Now().AddDays(1)},
                                                        {CountDownTrim::EndOfDay, {2027, 1, 7}},
                                                        {CountDownTrim::EndOfWeek, {2027, 1, 11}}};
    for (const auto& [trim, end] : cases) {
        // An offer keeps its first end for the day, so without clearing, the later cases would
        // read the end from the first.
        DailyData().Clear();
        offer->countDownTrim = trim;
        offer->ActiveOffer();
        EXPECT_EQ(Offer::TimeTick()[1], end.Ticks());
    }
}

TEST_F(ShopDatabaseTest, AnOfferIsActivatedOnceADayAndRunsOnAfterAKill) {
    PlayerData().tutorialStep = -1;
    EXPECT_FALSE(Shop().GetOffer(1)->IsReadyToShowOnSession());
    PlayerData().playTimes = 1;
    EXPECT_TRUE(Shop().GetOffer(1)->IsReadyToShowOnSession());
    Shop().GetOffer(1)->ActiveOffer();
    const std::int64_t end = Offer::TimeTick()[1];
    RunFrames();
    Reboot();

    const auto offer = Shop().GetOffer(1);
    EXPECT_FALSE(offer->IsReadyToShowOnSession());
    // Activating again after the restart must not push the end further out.
    offer->ActiveOffer();
    EXPECT_EQ(Offer::TimeTick()[1], end);
    EXPECT_TRUE(offer->IsOfferActive());
    DailyData().offerBought.Set(1, true);
    EXPECT_FALSE(offer->IsOfferActive());
}

TEST_F(ShopDatabaseTest, AnOfferIsProposedWhenTheDrawBeatsWhatItsRateMisses) {
    const auto offer = Shop().GetOffer(1);
    // The proposal draws once from 0 to 99; a seed gives the same draw on every machine.
    std::map<int, std::uint64_t> seedOfDraw;
    // Keeps the first seed found for each draw; the upper limit ends the search even if some draw
    // never turns up.
    for (std::uint64_t seed = 0; seedOfDraw.size() < 100 && seed < 10000; ++seed) {
        Random::Seed(seed);
        seedOfDraw.try_emplace(Random::Range(0, 100), seed);
    }
    const struct {
        float rate;
        int draw;
        bool proposed;
    } cases[] = {{1, 0, false},    {1, 1, true},   {1, 99, true},  {0.5f, 50, false},
                 {0.5f, 51, true}, {0, 99, false}, {1.1f, 0, true}};
    for (const auto& [rate, draw, proposed] : cases) {
        ASSERT_TRUE(seedOfDraw.contains(draw)) << draw;
        offer->displayRate = rate;
        Random::Seed(seedOfDraw[draw]);
        EXPECT_EQ(offer->RandomShowRate(), proposed) << rate << " at " << draw;
    }
}

TEST_F(ShopDatabaseTest, AVideoItemGoesThroughItsStatesAndStartsAgainWithTheDay) {
    const auto item = Shop().GetAdsItem(1);
    item->AdsTimeTick().Set(1, DateTime::Now().AddSeconds(30).Ticks());
    EXPECT_EQ(item->GetState(), AdsItemState::Wait);
    // A counted video outranks the wait, although its end is still 30 seconds ahead.
    item->AdsRewardCounter().Add(1, 1);
    EXPECT_EQ(item->GetState(), AdsItemState::Receivable);
    item->AdsRewardTaken().Add(1, 1);
    EXPECT_EQ(item->GetState(), AdsItemState::Complete);
    DailyData().Clear();
    EXPECT_EQ(item->GetState(), AdsItemState::WatchAds);
}

TEST_F(ShopDatabaseTest, ARandomVideoRewardIsDrawnByWeight) {
    AdsItem item;
    item.takeRandom = true;
    // The last number, the parameter, is the weight. Gold has none, so the draw must give the
    // spin, whose 2 is tripled to 6. Once both weights are zero, nothing can be drawn and the
    // result is empty.
    item.products = {{Quantity::Gold, 1}, {Quantity::Spin, 2, 0, 5}};
    EXPECT_THAT(item.Multiple(3), ::testing::ElementsAre(Product(Quantity::Spin, 6, 0, 5)));
    item.products[1].parameter = 0;
    EXPECT_THAT(item.Multiple(3), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Orvik
