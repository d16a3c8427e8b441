#include "engine/services/overlay.h"
#include "engine/ui/inspect.h"
#include "support/game/game_test.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/screens/screen_root.h"

namespace Brannoc {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::StartsWith;

struct Purse {
    int gold;
    int gems;
    int undos;
    int tubes;

    bool operator==(const Purse&) const = default;

    friend void PrintTo(const Purse& purse, std::ostream* out) {
        *out << fmt::format("{} gold, {} gems, {} undos, {} tubes", purse.gold, purse.gems, purse.undos, purse.tubes);
    }
};

/// What the home screen opens by itself at a launch.
enum class Greeting { Nothing, Offer, ClubGift };

/// A player who only taps, and whose app is killed every night.
class FortnightTest : public GameTest {
protected:
    static Purse Held() {
        ReactivePlayerData& player = PlayerData();
        return {player.gold.Value(), player.gem.Value(), Undos().Value(),
                player.GetCustomProperty(KeyOf(CustomPlayerDataProperty::MoreTube)).Value()};
    }

    static bool Shows(std::string_view node) { return NodeNamed(node)->ActiveInHierarchy(); }
    static bool HasBadge(std::string_view tile) { return NodeNamed(tile)->Find("Badge")->ActiveInHierarchy(); }

    /// Starts the app at noon on that day of January.
    void Morning(int day, Greeting greeting) {
        Restart();
        WallClock::Set(DateTime(2027, 1, day, 12), {});
        Open();
        RunSeconds(kGreetingSeconds);
        ASSERT_EQ(Shows("PopupOffer"), greeting == Greeting::Offer) << "on day " << day;
        ASSERT_EQ(Shows("PopupShowRewards"), greeting == Greeting::ClubGift) << "on day " << day;
        if (greeting == Greeting::Offer) return;
        AwaitRewards();
        ASSERT_TRUE(RunUntil([] { return CanTap("Play"); })) << "on day " << day;
    }

    /// Claims what waits behind a button of the home screen, which must be so many rewards.
    void Collect(std::string_view tile, int expected) {
        SCOPED_TRACE(tile);
        EXPECT_EQ(HasBadge(tile), expected > 0);
        Press(tile);
        int claims = 0;
        for (; claims <= expected && CanTap("Claim"); ++claims) {
            Tap("Claim");
            AwaitRewards();
        }
        EXPECT_EQ(claims, expected);
        Press("Close");
        EXPECT_FALSE(HasBadge(tile));
    }

    void TakeGift() { Collect("DailyGift", 1); }

    /// Visits the shop for one card. False when it is not on sale.
    bool Buy(std::string_view card) {
        Press("Shop");
        const bool onSale = NodeNamed(card)->Find("Buy")->ActiveInHierarchy();
        if (onSale) {
            BuyInShop(card);
            if (Overlay::Kind()) Press("Buy");
            AwaitRewards();
        }
        Press("Close");
        return onSale;
    }

    void WatchVideos(int count) {
        Press("Quests");
        for (int i = 0; i < count; ++i) {
            Press("FreeGold");
            Press("Claim");
            AwaitRewards();
        }
    }

    void Win(int levels) {
        Press("Play");
        for (int i = 0; i < levels; ++i) {
            Settle();
            Solve();
            GoOn();
        }
        Press("Home");
        ASSERT_TRUE(RunUntil([] { return CanTap("Play"); }));
    }

    /// The event's name and the points towards its next milestone.
    void ExpectEvent(const std::string& name, const std::string& points, const std::string& timeLeft) {
        Press("Event");
        EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains(name), Contains(points), Contains(StartsWith(timeLeft))));
        Press("Close");
    }

    /// Until whatever presents a reward has left.
    void AwaitRewards() {
        RunFrames(2);
        if (Shows("PopupShowRewards")) Press("Claim");
        ASSERT_TRUE(RunUntil([] {
            return !Shows("PopupShowReward") && !Shows("PopupShowRewards") &&
                   !BaseFrameworkView::ScreenRoot().dialogController->AnyDialogShow();
        }));
    }

private:
    static constexpr float kGreetingSeconds = 1.5f;
};

// The purse after each day is worked out by hand from the prices and rewards that the screens promise.
TEST_F(FortnightTest, EverythingBeginsPaysOnceAndEndsWhenItShould) {
    // Far enough for the starter bundle to be offered.
    PlayerData().currentLevel.Set(5);
    PlayerData().playTimes = 5;
    PlayerData().tutorialStep = -1;
    PlayerData().Save();
    RunFrames();

    // Wednesday. Gift 50 gold, three wins 60 gold, the first milestone 5 gems. The offer runs out at midnight.
    Morning(6, Greeting::Offer);
    Press("Close");
    EXPECT_EQ(Held(), (Purse{0, 0, 5, 1}));
    TakeGift();
    Collect("Event", 0);
    Win(3);
    Collect("Event", 1);
    EXPECT_EQ(Held(), (Purse{110, 5, 5, 1}));
    // A second launch on the same day brings nothing back.
    Morning(6, Greeting::Nothing);
    Collect("DailyGift", 0);
    Collect("Event", 0);
    EXPECT_TRUE(CanTap("Offer"));
    WallClock::Advance(TimeSpan::FromDays(0.5));
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Offer"));

    // Thursday. Bundle 500 gold, 200 gems, 15 undos, 3 tubes. Gift 3 undos. Two daily deals, 140 gold for 10 undos; the
    // weekly one, 200 gold for 3 tubes. The gold quest 1 undo, the achievement for 120 gold spent 5 gems.
    Morning(7, Greeting::Offer);
    Press("Buy");
    Press("Buy");
    AwaitRewards();
    TakeGift();
    EXPECT_FALSE(CanTap("Offer"));
    EXPECT_TRUE(Buy("DailyDeal"));
    EXPECT_TRUE(Buy("DailyDeal"));
    EXPECT_FALSE(Buy("DailyDeal"));
    EXPECT_TRUE(Buy("WeeklyDeal"));
    Collect("Quests", 1);
    Collect("Achievements", 1);
    EXPECT_EQ(Held(), (Purse{270, 210, 34, 7}));

    // Friday. Gift 100 gold. 70 gold for 5 undos, 20 gems for 10. Three quests: 1 undo, 60 gold, 30 gold. Achievements
    // for 20 gems spent, 3 undos, and for three quests, 5 gems.
    Morning(8, Greeting::Nothing);
    TakeGift();
    EXPECT_TRUE(Buy("DailyDeal"));
    EXPECT_FALSE(Buy("WeeklyDeal"));
    EXPECT_TRUE(Buy("UndosMedium"));
    Collect("Quests", 3);
    Collect("Achievements", 2);
    EXPECT_EQ(Held(), (Purse{390, 195, 53, 7}));

    // Saturday. Gift 5 gems. The club pays 20 gems and 3 undos today and on the six days that follow.
    Morning(9, Greeting::Nothing);
    TakeGift();
    EXPECT_TRUE(Buy("Club"));
    EXPECT_FALSE(Buy("Club"));
    Morning(9, Greeting::Nothing);
    EXPECT_EQ(Held(), (Purse{390, 220, 56, 7}));

    // Sunday. Club; gift 1 tube.
    Morning(10, Greeting::ClubGift);
    TakeGift();
    EXPECT_FALSE(Buy("WeeklyDeal"));
    EXPECT_EQ(Held(), (Purse{390, 240, 59, 8}));

    // Monday. Club; gift 200 gold, spent on the new week's 3 tubes. The achievement for 500 gold spent, 10 gems.
    Morning(11, Greeting::ClubGift);
    TakeGift();
    EXPECT_TRUE(Buy("WeeklyDeal"));
    Collect("Achievements", 1);
    EXPECT_TRUE(HasBadge("Quests"));
    EXPECT_EQ(Held(), (Purse{390, 270, 62, 11}));

    // Tuesday. Club; from now on the gift is 10 gems. Yesterday's quest went unclaimed and is gone.
    Morning(12, Greeting::ClubGift);
    TakeGift();
    Collect("Quests", 0);
    EXPECT_EQ(Held(), (Purse{390, 300, 65, 11}));

    // Wednesday. Club; the gift is left. The day's three videos 30 gold, their quest 40 gold.
    Morning(13, Greeting::ClubGift);
    WatchVideos(3);
    EXPECT_TRUE(RunUntil([] { return CanTap("Claim"); }));
    EXPECT_FALSE(CanTap("FreeGold"));
    Press("Close");
    Collect("Quests", 1);
    EXPECT_EQ(Held(), (Purse{460, 320, 68, 11}));

    // Thursday, the event's last day. Club; gift; a win 20 gold.
    Morning(14, Greeting::ClubGift);
    TakeGift();
    Win(1);
    ExpectEvent("Starlight Festival", "4/8", "Ends in 11:5");
    EXPECT_EQ(Held(), (Purse{480, 350, 71, 11}));

    // Friday. The club's last day; gift. The next event starts from nothing.
    Morning(15, Greeting::ClubGift);
    TakeGift();
    ExpectEvent("Comet Chase", "0/3", "Ends in 13d");
    EXPECT_EQ(Held(), (Purse{480, 380, 74, 11}));

    // Saturday. Gift; three wins 60 gold; the first milestone 2 undos.
    Morning(16, Greeting::Nothing);
    TakeGift();
    Win(3);
    Collect("Event", 1);
    EXPECT_EQ(Held(), (Purse{540, 390, 76, 11}));

    // Sunday. Gift; two videos 20 gold, their quest 40 gold, the achievement for five videos 5 gems.
    Morning(17, Greeting::Nothing);
    TakeGift();
    WatchVideos(2);
    EXPECT_TRUE(RunUntil([] { return CanTap("Claim"); }));
    Press("Close");
    Collect("Quests", 1);
    Collect("Achievements", 1);
    EXPECT_EQ(Held(), (Purse{600, 405, 76, 11}));

    // Monday. Gift; 200 gold for the week's 3 tubes; the gold quest 1 undo.
    Morning(18, Greeting::Nothing);
    TakeGift();
    EXPECT_TRUE(Buy("WeeklyDeal"));
    Collect("Quests", 1);
    Collect("Achievements", 0);
    EXPECT_EQ(Held(), (Purse{400, 415, 77, 14}));

    // Tuesday. The gift is killed in the frame of its tap, and is paid all the same, once.
    Morning(19, Greeting::Nothing);
    Press("DailyGift");
    Tap("Claim");
    Morning(19, Greeting::Nothing);
    Collect("DailyGift", 0);
    EXPECT_EQ(Held(), (Purse{400, 425, 77, 14}));
}

}  // namespace
}  // namespace Brannoc
