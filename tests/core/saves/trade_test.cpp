/*
 * Follows a trade of a price for rewards through Spend and Claim, and through PreSave, which puts
 * the outcome into the save file ahead of the live data. The fixture starts each test with 100
 * gold and compares the live wallet with one loaded afresh from the file. A controller that counts
 * calls shows what reached the game outside the player's data.
 */
#include "core/saves/trade.h"

#include "core/saves/pre_save.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "game/flow/dummy_base_game_controller.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

// Records the calls a trade makes on the game controller, so tests can count logs and event
// points. SetUp configures it in place of DummyBaseGameController.
class TradeWatcher : public DummyBaseGameController {
public:
    int logged = 0;
    int eventPoints = 0;

    void CheckLogVirtualCurrency(const Trade& /*trade*/) override { ++logged; }
    void ClaimEventItem(int /*eventType*/, int /*eventKey*/, int amount) override { eventPoints += amount; }

    ENGINE_TYPE(TradeWatcher, DummyBaseGameController, ())
};

ENGINE_REGISTER(TradeWatcher);

class TradeTest : public FrameworkTest {
protected:
    void SetUp() override {
        Configure("Game", R"({"DummyBaseGameController": null, "TradeWatcher": {}})");
        Boot();
        PlayerData().gold.Set(100);
    }

    /// (gold, gems)
    static Vec2Int Wallet(const ReactivePlayerData& data) { return {data.gold.Value(), data.gem.Value()}; }
    // Reads the file again instead of the live object, so a change that was never saved does not
    // show here.
    static Vec2Int SavedWallet() { return Wallet(ReactivePlayerData::Load()); }

    const Product price{Quantity::Gold, 40};
    const Product gems{Quantity::Diamond, 3};
};

TEST_F(TradeTest, IsSpentOnceAndThenClaimedOnce) {
    // The same reward given twice stays two entries: Claim returns both, and the wallet goes from
    // (100, 0) to (60, 6).
    Trade trade(price, {gems, gems});
    EXPECT_FALSE(trade.Claim());
    EXPECT_TRUE(trade.Spend());
    EXPECT_FALSE(trade.Spend());
    EXPECT_EQ(trade.Claim()->size(), 2u);
    EXPECT_FALSE(trade.Claim());
    EXPECT_EQ(Wallet(PlayerData()), Vec2Int(60, 6));
    EXPECT_EQ(Find<TradeWatcher>()->logged, 1);
}

TEST_F(TradeTest, AnUnaffordableOneGrantsNothingEvenIfTheGoldComesLater) {
    // The price is 101 against 100 gold, one short. Whether the trade can be paid is settled on
    // construction, so raising the gold to 500 afterwards does not revive it.
    const auto trade = std::make_shared<Trade>(price.Clone(101), gems);
    PlayerData().gold.Set(500);
    OrvikDataHelper::PreSave(trade);
    EXPECT_FALSE(trade->Spend());
    EXPECT_FALSE(trade->Claim());
    PlayerData().Save();
    EXPECT_EQ(SavedWallet(), Vec2Int(500, 0));
}

TEST_F(TradeTest, OnlyTheFormForListsKeepsALogWithoutAnItemType) {
    // A log that is active but has no item type survives in the list form and is dropped in the
    // single-product form. The third argument is the earn log, the fourth the spend log.
    const TradeLog untyped{.active = true};
    EXPECT_TRUE(Trade(std::vector{price}, std::vector{gems}, untyped).EarnLog());
    EXPECT_FALSE(Trade(price, gems, untyped).EarnLog());
    EXPECT_TRUE(Trade(price, gems, {}, TradeLog{.itemType = 1}).SpendLog());
}

TEST_F(TradeTest, APreSaveChangesTheFileAndNothingLive) {
    // The file gets 100 - 40 = 60 gold and 3 gems, while the live wallet, the daily property and
    // the event points stay as they were.
    OrvikDataHelper::JsonPreSavePlayerDataSpendClaim(
        {price}, {gems, {Quantity::CustomDailyProperty, 1, 2}, {Quantity::EventItem, 1}});
    EXPECT_EQ(SavedWallet(), Vec2Int(60, 3));
    EXPECT_EQ(Wallet(PlayerData()), Vec2Int(100, 0));
    EXPECT_EQ(DailyData().GetCustomProperty(2).Value(), 0);
    EXPECT_EQ(Find<TradeWatcher>()->eventPoints, 0);
}

TEST_F(TradeTest, EverySaveCountsOverlappingRewardsExactlyOnce) {
    const auto first = std::make_shared<Trade>(price, gems);
    const auto second = std::make_shared<Trade>(price, gems);
    OrvikDataHelper::PreSave(first);
    OrvikDataHelper::PreSave(second);

    // Two trades of 40 gold for 3 gems must leave (20, 6) in the file after every step, however
    // much of them has reached the live data by then. Repeating PreSave, even for a trade already
    // claimed, must not count it twice.
    const Action steps[] = {[&] { OrvikDataHelper::PreSave(first); },
                            [&] { first->Spend(); },
                            [&] { second->Spend(); },
                            [&] { first->Claim(); },
                            [&] { OrvikDataHelper::PreSave(first); },
                            [&] { second->Claim(); }};
    for (const Action& step : steps) {
        step();
        PlayerData().Save();
        EXPECT_EQ(SavedWallet(), Vec2Int(20, 6));
    }
    EXPECT_EQ(Wallet(PlayerData()), Vec2Int(20, 6));
}

TEST_F(TradeTest, OneThatReachesBeyondThePlayersFileSurvivesAKillWhole) {
    const auto trade = std::make_shared<Trade>(
        price, std::vector{gems, {Quantity::CustomDailyProperty, 1, 2}, {Quantity::EventItem, 4}});
    // The daily property and the event item lie outside the player's file, so here PreSave carries
    // out the whole trade at once. That is why the later Claim has nothing left to give and the 4
    // event points are already there.
    OrvikDataHelper::PreSave(trade);
    EXPECT_FALSE(trade->Claim());
    EXPECT_EQ(Find<TradeWatcher>()->eventPoints, 4);
    RunFrames();
    Reboot();

    EXPECT_EQ(Wallet(PlayerData()), Vec2Int(60, 3));
    EXPECT_EQ(DailyData().GetCustomProperty(2).Value(), 1);
}

}  // namespace
}  // namespace Orvik
