/*
 * Drives the home screen by taps and checks what it shows against the player data: popups, the way
 * to the board and back, the daily gift, the profile and the leaderboard. The fixture finds nodes
 * by name and reads the current popup, while the tests act mostly through presses. Many checks
 * come after ComeBack, which opens the app again, so they cover what was saved and not just what
 * was in memory. Level indexes count from 0, while the labels count from 1.
 */
#include "binding/indexes/sprite_table_bindings.h"
#include "core/audio/audio_manager.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/inspect.h"
#include "game/rings/rules/solver.h"
#include "support/game/game_test.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Brannoc {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class HomeTest : public GameTest {
protected:
    static Ref<BasePopup> Popup() { return BaseFrameworkView::ScreenRoot().popupManager->GetCurrentPopup(); }
    static Ref<Node> NodeAt(std::string_view parent, std::string_view path) { return NodeNamed(parent)->Find(path); }
    static bool HasGiftBadge() { return NodeAt("DailyGift", "Badge")->ActiveSelf(); }
    static Sprite AvatarAtHome() { return NodeAt("HomeScreen", "SafeArea/Profile")->GetComponent<Image>()->sprite; }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const Ui::Pressable& button : Ui::Pressables()) names.push_back(button.name);
        return names;
    }

    /// Kills the app, and opens it so many days later.
    void ComeBack(int days) {
        Restart();
        // The clock moves while the app is closed, so that opening it is what meets the new day.
        WallClock::Advance(TimeSpan::FromDays(days));
        Open();
        RunSeconds(1);
    }

    void Rename(std::string_view name) {
        Press("NameField");
        // Cleared first, so that the old name does not mix with the typed one.
        Find<InputField>("NameField")->SetText("");
        Type(name);
    }
};

TEST_F(HomeTest, TheFirstThreeLevelsOpenOnTheBoardAndTheLaterOnesAtHome) {
    StartAt(2);
    Restart();
    Open();
    EXPECT_FALSE(IsAtHome());
    Solve();
    GoOn();
    EXPECT_FALSE(IsAtHome());

    // Level index 3 was reached on the board, but a fresh start from there opens at home, under
    // the label "Level 4".
    ComeBack(0);
    EXPECT_TRUE(IsAtHome());
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Level 4"));
    Press("Settings");
    Press("Music");
    EXPECT_TRUE(Find<AudioManager>()->audioSourceMusic->IsPlaying());
}

TEST_F(HomeTest, EveryButtonOpensSomethingThatClosesAgain) {
    StartAtHome();
    const std::vector<std::string> buttons = Buttons();
    EXPECT_THAT(buttons, IsSupersetOf({"Play", "Shop", "DailyGift", "Quests", "Achievements", "Event", "Profile",
                                       "Leaderboard", "Settings"}));
    for (const std::string& button : buttons) {
        if (button == "Play") continue;
        SCOPED_TRACE(button);
        Press(button);
        ASSERT_TRUE(Popup());
        EXPECT_FALSE(CanTap("Play"));
        Press("Close");
        RunSeconds(0.5f);
        EXPECT_FALSE(Popup());
        // The same buttons in the same order must be back once the popup has gone; the half second
        // lets it close.
        EXPECT_EQ(Buttons(), buttons);
    }
}

TEST_F(HomeTest, TheBoardWaitsUntouchedBehindTheHomeScreen) {
    StartAt(3);
    const std::vector<Rules::Move> moves = Rules::Solve(Board()).value();
    Pour(moves.at(0));
    const Rules::Board left = Board();
    // Taken while the board is in front. The tap below hits the same point with the home screen
    // there instead, so it may open a popup, but it must not move a ring.
    const Vec2 from = Game().ScreenPointOf(Tube(moves.at(1).from));
    Press("Home");
    RunSeconds(1);
    ASSERT_TRUE(IsAtHome());
    EXPECT_FALSE(Game().IsReady());
    Tap(from);
    if (Popup()) Press("Close");

    Press("Play");
    Settle();
    EXPECT_EQ(Board(), left);
    Solve();
}

TEST_F(HomeTest, AWinLeftInMidAirIsCelebratedOnReturnAndPaidOnce) {
    StartAt(3);
    // The last move is poured but its win is not awaited, so Home is tapped with the win still to
    // come.
    Pour(PlayToLastMove());
    Tap("Home");
    RunSeconds(4);
    EXPECT_TRUE(IsAtHome());
    EXPECT_FALSE(Popup());
    EXPECT_EQ(PlayerData().gold.Value(), 0);

    Press("Play");
    GoOn();
    EXPECT_EQ(Game().Level(), 4);
    EXPECT_EQ(PlayerData().gold.Value(), 20);
}

// The table holds running totals after each claim. The third visit comes 3 days after the second
// and still gets the third gift, 150 - 50 = 100 gold. The eighth repeats the seventh: 10 gems
// each, from 5 to 15 to 25.
TEST_F(HomeTest, TheGiftPaysOnceADayThroughItsWeekAndThenRepeatsTheLast) {
    struct Day {
        int daysLater;
        int gold;
        int gems;
        int undos;
    };
    // Days that are missed cost nothing.
    const Day days[] = {{0, 50, 0, 5},  {1, 50, 0, 8},  {3, 150, 0, 8},  {1, 150, 5, 8},
                        {1, 150, 5, 8}, {1, 350, 5, 8}, {1, 350, 15, 8}, {1, 350, 25, 8}};
    StartAtHome();
    for (const Day& day : days) {
        SCOPED_TRACE(&day - days);
        ComeBack(day.daysLater);
        EXPECT_TRUE(HasGiftBadge());
        Press("DailyGift");
        Press("Claim");
        EXPECT_FALSE(HasGiftBadge());

        ComeBack(0);
        Press("DailyGift");
        EXPECT_FALSE(CanTap("Claim"));
        EXPECT_THAT(Ui::VisibleTexts(), Contains("Come back tomorrow!"));
        // Pressing a day already claimed must not pay again. Row index 7 gives min(8, 7), so the
        // eighth visit presses Day7.
        Press(fmt::format("Day{}", std::min<int>(&day - days + 1, 7)));
        EXPECT_EQ(PlayerData().gold.Value(), day.gold);
        EXPECT_EQ(PlayerData().gem.Value(), day.gems);
        EXPECT_EQ(Undos().Value(), day.undos);
    }
}

TEST_F(HomeTest, TheGiftIsUnwrappedAndCountedInTheTopBar) {
    StartAtHome();
    Press("DailyGift");
    Press("Day1");
    RunSeconds(0.8f);
    EXPECT_NEAR(NodeAt("PopupShowReward", "Panel/Prize")->LocalScale().x, 1, 0.01f);
    Press("Close");
    EXPECT_EQ(NodeAt("HomeScreen", "SafeArea/TopBar/Gold/Amount")->GetComponent<Label>()->text, "50");
}

TEST_F(HomeTest, ANewNameAndAvatarAreKeptButOnlyOnceTheyAreSaved) {
    StartAtHome();
    const Sprite first = AvatarAtHome();
    Press("Profile");
    Press("Edit");
    Press("Owl");
    Rename("A");
    Press("Save");
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("Name must be more than 2")));
    Press("Ok");
    // The refused name holds back the avatar as well, though the owl stays chosen for the next
    // Save.
    EXPECT_EQ(AvatarAtHome(), first);

    Rename("Ada 7!");
    Press("Save");
    // The space and the exclamation mark are dropped, so "Ada 7!" becomes "Ada7", which is long
    // enough at 4 characters.
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Ada7"));
    EXPECT_NE(AvatarAtHome(), first);

    ComeBack(0);
    EXPECT_EQ(AvatarAtHome(), NodeAt("Owl", "Avatar")->GetComponent<IndexBindingSpriteChange>()->sprites.at(5));
    Press("Profile");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Ada7"));
}

TEST_F(HomeTest, MilestoneLevelsRaiseThePlayerAmongRivalsWhoAreSaidToBeSimulated) {
    StartAtHome(3);
    Press("Leaderboard");
    EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains("Player"), Contains("101"), Contains(HasSubstr("simulated"))));
    Press("Close");
    Press("Play");
    Solve();
    GoOn();
    EXPECT_EQ(PlayerData().bestScore.Value(), 30);

    // The fifth level is the next milestone, and its score is saved with the win.
    Solve();
    // GoOn is not called after this win, so these frames give the score its time to be saved
    // before the kill.
    RunFrames();
    ComeBack(0);
    EXPECT_EQ(PlayerData().bestScore.Value(), 50);
    Press("Leaderboard");
    EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains("Player"), Contains("50"), Not(Contains("101"))));
}

}  // namespace
}  // namespace Brannoc
