/*
 * Buys from the shop by taps and checks the wallet, the cards on sale and the offers. The clock is
 * set before the app starts, so that days, deals and countdowns run from a known moment, and the
 * tests then move it on by days or hours. Purchases for real money also pass through the store
 * overlay, which AnswerStore waits for and answers. Checks after ComeBack show that a purchase was
 * saved and was not paid out twice.
 */
#include "engine/services/overlay.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/inspect.h"
#include "sdk/ads/ads_manager.h"
#include "support/game/game_test.h"

namespace Brannoc {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

/// Gold, gems, undos and tubes.
using Wallet = std::array<int, 4>;

/// The game's own shop, by taps, from noon on a Wednesday.
class ShoppingTest : public GameTest {
protected:
    // Noon leaves 12 hours to midnight, so the seconds a test plays do not change the day by
    // themselves.
    ShoppingTest() { WallClock::Set(DateTime(2027, 1, 6, 12), {}); }

    void EnterShopWith(int gold, int gems) {
        // Set before the start, so that the home screen and the shop open with these amounts.
        PlayerData().gold.Set(gold);
        PlayerData().gem.Set(gems);
        StartAtHome();
        Press("Shop");
    }

    /// As a player who has played enough to be made the offer.
    void StartAsRegular() {
        PlayerData().playTimes = 5;
        StartAtHome(5);
    }

    /// Kills the app, and opens it so many days later.
    void ComeBack(int days) {
        // Gives the last change its frames to be saved before the app is killed.
        RunFrames();
        WallClock::Advance(TimeSpan::FromDays(days));
        Restart();
        Open();
        RunSeconds(2);
    }

    /// Also waits until a prize that leaves by itself has gone.
    void BuyAndWait(std::string_view card) {
        BuyInShop(card);
        RunSeconds(3);
    }

    void AnswerStore(std::string_view button) {
        // The store opens some frames after the tap on the card, so its buttons cannot be pressed
        // at once.
        ASSERT_TRUE(RunUntil([] { return Overlay::Kind() == "store"; }));
        Press(button);
    }

    static Wallet Owned() {
        const int tubes = PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::MoreTube)).Value();
        return {PlayerData().gold.Value(), PlayerData().gem.Value(), Undos().Value(), tubes};
    }

    // A sold-out card is still there but its Buy button is hidden, perhaps through a parent, so
    // the whole hierarchy is asked.
    static bool IsOnSale(std::string_view card) { return NodeNamed(card)->Find("Buy")->ActiveInHierarchy(); }
};

TEST_F(ShoppingTest, EachCardTakesItsPriceAndGivesWhatItSays) {
    EnterShopWith(60, 175);
    // Each row is the wallet after that purchase, so prices are the differences: UndosSmall takes
    // 60 gold for 3 undos, UndosMedium 175 - 155 = 20 gems for 10. The six cards use up both
    // balances exactly.
    const std::pair<const char*, Wallet> purchases[] = {
        {"UndosSmall", {0, 175, 8, 1}}, {"UndosMedium", {0, 155, 18, 1}}, {"UndosLarge", {0, 105, 48, 1}},
        {"TubesSmall", {0, 95, 48, 2}}, {"TubesMedium", {0, 70, 48, 5}},  {"TubesLarge", {0, 0, 48, 15}}};
    for (const auto& [card, after] : purchases) {
        BuyAndWait(card);
        EXPECT_EQ(Owned(), after) << card;
    }
    EXPECT_THAT(Ui::VisibleTexts(), Contains("You have 15"));
    ComeBack(0);
    EXPECT_EQ(Owned(), (Wallet{0, 0, 48, 15}));
}

TEST_F(ShoppingTest, APlayerWhoCannotPayIsToldWhereToGetMore) {
    // One short of each price: 60 gold for UndosSmall and 20 gems for UndosMedium.
    EnterShopWith(59, 19);
    BuyInShop("UndosSmall");
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("Win levels")));
    Press("Ok");

    BuyInShop("UndosMedium");
    Press("Reject");
    // Rejecting stays on the same page; accepting, below, leads to the gem packs.
    EXPECT_THAT(Ui::VisibleTexts(), Not(Contains("80 gems")));
    BuyInShop("UndosMedium");
    Press("Accept");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("80 gems"));
    EXPECT_EQ(Owned(), (Wallet{59, 19, 5, 1}));

    Press("Close");
    RunSeconds(1);
    Press("Shop");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Deals"));
    Press("Close");
    RunSeconds(1);
    Press("AddGems");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("80 gems"));
}

TEST_F(ShoppingTest, TheStoreDeliversOnlyWhatIsPaidFor) {
    EnterShopWith(0, 0);
    BuyInShop("GemsSmall");
    AnswerStore("Close");
    RunSeconds(3);
    // Closing the store must give nothing, even 3 seconds later.
    EXPECT_EQ(Owned(), (Wallet{0, 0, 5, 1}));

    for (const char* card : {"GemsSmall", "GemsMedium", "GemsLarge", "RemoveAds"}) {
        BuyInShop(card);
        AnswerStore("Buy");
        RunSeconds(3);
    }
    EXPECT_FALSE(IsOnSale("RemoveAds"));
    ComeBack(0);
    // The three gem packs make 1530 together. RemoveAds adds nothing to the wallet and shows in
    // NoAds instead.
    EXPECT_EQ(Owned(), (Wallet{0, 1530, 5, 1}));
    EXPECT_TRUE(AdsManager::NoAds());
}

TEST_F(ShoppingTest, TheDealsSellOutAndAreBackTomorrowAndOnMonday) {
    EnterShopWith(1000, 0);
    BuyAndWait("DailyDeal");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Today: 1/2 left"));
    BuyAndWait("DailyDeal");
    BuyAndWait("WeeklyDeal");
    // Two daily deals and a weekly one cost 1000 - 660 = 340 gold and bring 10 undos and 3 tubes.
    EXPECT_EQ(Owned(), (Wallet{660, 0, 15, 4}));
    EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains("Back tomorrow"), Contains("Back on Monday")));

    // Counted from Wednesday: the same day restocks nothing, 4 days later is Sunday and brings
    // back the daily deal, and one more day is Monday, which brings back both.
    const std::tuple<int, bool, bool> visits[] = {{0, false, false}, {4, true, false}, {1, true, true}};
    for (const auto& [daysLater, daily, weekly] : visits) {
        ComeBack(daysLater);
        Press("Shop");
        EXPECT_EQ(IsOnSale("DailyDeal"), daily) << daysLater;
        EXPECT_EQ(IsOnSale("WeeklyDeal"), weekly) << daysLater;
    }
}

TEST_F(ShoppingTest, ADealIsRestockedForAPlayerWhoPlaysOnPastMidnight) {
    EnterShopWith(70, 0);
    BuyAndWait("DailyDeal");
    Press("Close");
    // The day changes while the app runs, so the restocking cannot rely on a start; the player
    // goes to the board and back instead.
    WallClock::Advance(TimeSpan::FromDays(1));
    LeaveHome();
    Settle();
    Press("Home");
    Press("Shop");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Today: 2/2 left"));
}

TEST_F(ShoppingTest, TheBundleIsProposedOnceADayUntilItIsBought) {
    StartAsRegular();
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("Ends in 11:59")));
    Press("Close");
    ComeBack(0);
    // Play can be tapped, so no popup covers the home screen: the offer was not proposed again,
    // but its button is still there.
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_TRUE(CanTap("Offer"));

    // 12 hours from just after noon end the countdown and also pass midnight, so the next start
    // falls on a new day and proposes the bundle again.
    WallClock::Advance(TimeSpan::FromSeconds(12 * 60 * 60));
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Offer"));

    ComeBack(0);
    Press("Close");
    RunSeconds(1);
    Press("Offer");
    Press("Buy");
    AnswerStore("Buy");
    Press("Claim");
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Offer"));

    ComeBack(1);
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_FALSE(CanTap("Offer"));
    // The bundle alone accounts for this: 500 gold, 200 gems, 15 undos on top of 5 and 3 tubes on
    // top of 1.
    EXPECT_EQ(Owned(), (Wallet{500, 200, 20, 4}));
}

TEST_F(ShoppingTest, TheClubPaysOnceOnEachOfSevenDaysAndNoOfferFollowsItsGift) {
    StartAsRegular();
    Press("Close");
    Press("Shop");
    BuyInShop("Club");
    AnswerStore("Buy");
    Press("Claim");
    RunSeconds(1);
    EXPECT_FALSE(IsOnSale("Club"));
    EXPECT_EQ(NodeNamed("Club")->Find("Member/Days")->GetComponent<Label>()->text, "Days left: 7");
    ComeBack(0);
    // One gift is 20 gems and 3 undos. Coming back on the same day adds no second one.
    EXPECT_EQ(Owned(), (Wallet{0, 20, 8, 1}));

    for (int day = 2; day <= 7; ++day) {
        ComeBack(1);
        Press("Claim");
        RunSeconds(2);
        // Nothing may cover the home screen after the gift is claimed, so no offer has followed
        // it.
        EXPECT_TRUE(CanTap("Play")) << day;
    }
    ComeBack(1);
    // Seven gifts in all: 7 * 20 = 140 gems and 5 + 7 * 3 = 26 undos. The eighth day pays nothing
    // and puts the club back on sale.
    EXPECT_EQ(Owned(), (Wallet{0, 140, 26, 1}));
    Press("Close");
    Press("Shop");
    EXPECT_TRUE(IsOnSale("Club"));
}

}  // namespace
}  // namespace Brannoc
