/*
 * Plays the game through taps and reads the outcome from the game controller and the player data.
 * Starting runs in layers: the level is saved, `Open` loads the main scene, `Launch` goes past
 * home to a laid-out board, and `Settle` waits until that board takes taps. Pouring, solving and
 * going on build on the same waits. A failed wait returns only from the helper it stands in, so
 * the caller carries on.
 */
#include "support/game/game_test.h"

#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect_utility.h"
#include "game/rings/rules/solver.h"
#include "platform/local/local_consent.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Brannoc {

void GameTest::StartAt(int level) {
    PlayerData().currentLevel.Set(level);
    // Saved before the launch, because the scene starts from the stored data.
    PlayerData().Save();
    Launch();
    Settle();
}

void GameTest::Open() {
    Services::GetAs<Consent, Platform::LocalConsent>().required = false;
    Scenes::Load("main", LoadMode::Single);
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return IsAtHome() || !Game().Tubes().empty(); })) << "no screen came";
}

void GameTest::StartAtHome(int level) {
    PlayerData().currentLevel.Set(level);
    PlayerData().Save();
    Open();
    RunSeconds(1);
    ASSERT_TRUE(IsAtHome());
}

void GameTest::Press(std::string_view button) {
    ASSERT_TRUE(RunUntil([button] { return CanTap(button); })) << button;
    Tap(button);
    RunSeconds(0.5f);
}

// With a popup in front only Close can be tapped. `Press` then rests half a second, so Play is
// tapped without another wait.
void GameTest::LeaveHome() {
    if (!IsAtHome()) return;
    ASSERT_TRUE(RunUntil([] { return CanTap("Play") || CanTap("Close"); }));
    if (!CanTap("Play")) Press("Close");
    Tap("Play");
}

bool GameTest::IsAtHome() {
    return static_cast<bool>(BaseFrameworkView::ScreenRoot().CurrentScreen().As<HomeScreen>());
}

// Scrolls until a tap at the price would press the price itself, not something that covers it.
// Twenty drags of 60 pixels reach 1200 pixels at most.
void GameTest::BuyInShop(std::string_view card) {
    constexpr int kMostDrags = 20;
    constexpr float kDragPixels = 60;
    const Ref<Node> price = NodeNamed(card)->Find("Buy");
    const Vec2 middle = Ui::LocalToScreen(*NodeNamed("Shelves")->Parent(), Vec2(0));
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Vec2 point = Ui::LocalToScreen(*price, Vec2(0));
        if (Ui::PressableAt(point) == price) {
            Tap(point);
            return RunSeconds(0.5f);
        }
        // Drags the price towards the middle: with the middle at y 400 and the price at 250, the
        // drag runs from 400 to 460.
        Drag(middle, middle + Vec2(0, point.y < middle.y ? kDragPixels : -kDragPixels));
        RunSeconds(1);
    }
    FAIL() << card << " cannot be bought";
}

void GameTest::Launch() {
    Open();
    LeaveHome();
    ASSERT_TRUE(RunUntil([] { return !Game().Tubes().empty(); })) << "no board was laid out";
}

void GameTest::LaunchFromIntro() {
    Scenes::Load("intro", LoadMode::Single);
    RunFrames();
    // The form is optional, so the wait also ends when the intro has gone without one.
    ASSERT_TRUE(RunUntil([] { return CanTap("Accept") || !NodeNamed("Intro"); })) << "no consent form came";
    if (CanTap("Accept")) Tap("Accept");
    ASSERT_TRUE(RunUntil([] { return !NodeNamed("Intro"); })) << "the loading screen stayed";
    LeaveHome();
    Settle();
}

void GameTest::Relaunch() {
    Restart();
    Launch();
}

void GameTest::Settle() {
    ASSERT_TRUE(RunUntil([] { return Game().IsReady(); })) << "the board takes no taps";
}

void GameTest::TapTube(int slot) { Tap(Game().ScreenPointOf(Tube(slot))); }

void GameTest::Pour(Rules::Move move) {
    Settle();
    TapTube(move.from);
    TapTube(move.to);
}

void GameTest::PourAndLand(Rules::Move move) {
    Pour(move);
    ASSERT_TRUE(RunUntil([] { return !Game().AnyRingMoving(); })) << "a ring never landed";
}

// Of five moves it plays indices 0 to 3 and returns index 4. An empty solution throws at `at`.
Rules::Move GameTest::PlayToLastMove() {
    const std::vector<Rules::Move> moves = Rules::Solve(Board()).value();
    for (int i = 0; i < Count(moves) - 1; ++i) PourAndLand(moves[i]);
    return moves.at(moves.size() - 1);
}

void GameTest::Solve() {
    PourAndLand(PlayToLastMove());
    ASSERT_TRUE(HasWon());
}

void GameTest::GoOn() {
    // Read before the tap, since the level number rises while the next board comes.
    const int won = Game().Level();
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
    Tap("Next");
    ASSERT_TRUE(RunUntil([won] { return Game().Level() > won || CanTap("Close"); }));
    // An unchanged level means that an offer ended the wait, and it must be closed first.
    if (Game().Level() == won) Tap("Close");
    Settle();
    if (Overlay::Kind() != "interstitial") return;
    ASSERT_TRUE(RunUntil([] { return CanTap("Close"); }));
    Tap("Close");
    ASSERT_TRUE(RunUntil([] { return !Overlay::Kind(); }));
}

Rules::Board GameTest::Board() {
    Rules::Board board;
    for (const Ref<TowerView>& tube : Game().Tubes()) board.push_back(tube->GetValues());
    return board;
}

// Reads the level database, not the tubes on screen, so moves already made do not show.
Rules::Board GameTest::BoardOfLevel(int level) {
    std::vector<std::vector<int>> slots;
    for (const ArrayInt& tube : Game().levelDatabase->levels.at(level).inputs) slots.push_back(tube.values);
    return Rules::BoardFromSlots(slots);
}

}  // namespace Brannoc
