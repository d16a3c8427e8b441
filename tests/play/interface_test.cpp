/*
 * Checks the board's interface as a player uses it: the lessons, the boosters, the pause popup,
 * the win popup, the rate prompt and the message box. Most tests start at a chosen level, act by
 * taps, and compare the board with the level's first one to tell whether a move was kept, undone
 * or restarted. The last test taps at random and checks after each step that rings, undos and
 * tubes still add up.
 */
#include "engine/ui/inspect.h"
#include "support/game/game_test.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Brannoc {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// The game as a player meets it: nothing but taps on tubes and buttons.
class InterfaceTest : public GameTest {
protected:
    static int Tubes() { return PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::MoreTube)).Value(); }
};

TEST_F(InterfaceTest, ANewPlayerIsTaughtAndComesBackToTheBoardTheyLeft) {
    LaunchFromIntro();
    EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains("Level 1"), Contains(HasSubstr("Tap a peg"))));
    TapTube(0);
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("the other peg")));
    TapTube(1);
    GoOn();
    EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains("Level 2"), Contains(HasSubstr("same colour"))));
    EXPECT_FALSE(CanTap("MoreTube"));
    Solve();
    GoOn();
    PourAndLand({0, 3});
    const Rules::Board left = Board();

    CloseAndRestart();
    LaunchFromIntro();
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Level 3"));
    EXPECT_EQ(Board(), left);
    EXPECT_EQ(Tubes(), 1);
    Press("Undo");
    // The history came back with the board. Its one pour is undone, which takes the undos from 5
    // to 4 and leaves nothing more to undo.
    EXPECT_EQ(Board(), BoardOfLevel(2));
    EXPECT_EQ(Undos().Value(), 4);
    EXPECT_FALSE(CanTap("Undo"));
}

TEST_F(InterfaceTest, TheExtraTubeIsPaidForOnceALevel) {
    StartAt(2);
    PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::MoreTube)).Set(2);
    const int tubes = Count(Board());
    Press("MoreTube");
    EXPECT_FALSE(CanTap("MoreTube"));
    Press("Restart");
    Relaunch();
    Settle();
    // Of the 2 tubes in stock one was spent. The added tube outlasts both Restart and the
    // relaunch, and its button stays shut although 1 is left.
    EXPECT_EQ(Count(Board()), tubes + 1);
    EXPECT_EQ(Tubes(), 1);
    EXPECT_FALSE(CanTap("MoreTube"));
}

TEST_F(InterfaceTest, EveryWayOutOfThePausePopupResumes) {
    StartAt(2);
    PourAndLand({0, 3});
    // Restart comes last because it alone removes the pour; the two ways before it must leave the
    // board as it was.
    for (const std::string_view way : {"Resume", "Close", "Restart"}) {
        SCOPED_TRACE(way);
        RunSeconds(1);
        Press("Pause");
        TapTube(0);
        EXPECT_FALSE(Game().Selection());
        Press("Settings");
        Press("Sound");
        Press("Close");
        Press(way);
        Settle();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Board() == BoardOfLevel(2), way == "Restart");
    }
    // Sound is pressed once in each of the three rounds, so it goes off, on and off again.
    EXPECT_EQ(PlayerData().isSoundEnable.Value(), 0);
}

TEST_F(InterfaceTest, HammeringNextMovesOnByOneLevel) {
    StartAt(2);
    Solve();
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
    RunSeconds(0.5f);
    // The point is kept because the button may be gone after the first tap; the other taps land on
    // whatever is there by then.
    const Vec2 next = Ui::Pressables().at(0).point;
    for (int i = 0; i < 30; ++i) Tap(next);
    Settle();
    EXPECT_EQ(Game().Level(), 3);
}

TEST_F(InterfaceTest, TheRatePromptLeadsOnToTheNextLevel) {
    StartAt(8);
    Solve();
    Press("Next");
    Press("Star3");
    EXPECT_TRUE(NodeNamed("Star3")->Find("Lit")->ActiveSelf());
    EXPECT_FALSE(NodeNamed("Star4")->Find("Lit")->ActiveSelf());
    Press("Rate");
    Settle();
    EXPECT_EQ(Game().Level(), 9);
}

TEST_F(InterfaceTest, TheMessageBoxTakesEitherAnswer) {
    StartAt(2);
    DialogController& dialogs = *BaseFrameworkView::ScreenRoot().dialogController;
    std::string answers;
    dialogs.ShowMessage("You haven't purchased anything, Nothing to restore", [&] { answers += "ok"; });
    Press("Ok");
    dialogs.ShowMessage("Not enough coins. Go to the shop?", [&] { answers += " yes"; }, [&] { answers += " no"; });
    Press("Reject");
    EXPECT_EQ(answers, "ok no");
    PourAndLand({0, 3});
    EXPECT_NE(Board(), BoardOfLevel(2));
}

TEST_F(InterfaceTest, RandomTapsOnTubesAndButtonsMintNothingAndFreezeNothing) {
    constexpr int kStock = 60;
    constexpr std::array kButtons{"Undo",  "Undo",     "Undo",  "Undo",  "MoreTube", "Restart",
                                  "Pause", "Settings", "Music", "Close", "Close",    "Resume"};
    StartAt(11);
    Undos().Set(kStock);
    const std::map<int, int> rings = Rules::RingsByColour(Board());
    const int tubes = Count(Board());
    const PopupManager& popups = *BaseFrameworkView::ScreenRoot().popupManager;

    for (int i = 0; i < 3000 && !HasWon(); ++i) {
        const int stock = Undos().Value();
        const int history = Game().CurrentGameSave()->Count();
        const std::string_view button = kButtons.at(Random::Range(0, Count(kButtons)));
        // With a popup open, a button is tried at each step, otherwise in about one step of six.
        // If it cannot be tapped, a tube is tapped instead.
        const bool pressed = (popups.AnyPopupShow() || Random::Range(0, 6) == 0) && CanTap(button);
        if (pressed) {
            Tap(button);
        } else {
            TapTube(Random::Range(0, Count(Board())));
        }
        RunFrames(i % 2);

        // An undo may find nothing to take back, so the charge is measured by the moves that left
        // the history: 5 before and 4 after must cost 1 undo.
        const int undone = pressed && button == "Undo" ? history - Game().CurrentGameSave()->Count() : 0;
        ASSERT_EQ(Undos().Value(), stock - undone);
        // The player starts with one spare tube. Using it moves it from the stock to the board, so
        // the sum stays the same.
        ASSERT_EQ(Count(Board()) + Tubes(), tubes + 1);
        ASSERT_EQ(Rules::RingsByColour(Board()), rings);
    }
    EXPECT_LT(Undos().Value(), kStock);

    RunSeconds(1);
    while (CanTap("Close")) Press("Close");
    if (!HasWon()) Press("Restart");
    if (!HasWon()) Solve();
}

}  // namespace
}  // namespace Brannoc
