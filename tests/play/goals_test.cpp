/*
 * Plays levels by taps to check when a win pays gold and moves the event on, then walks the clock
 * through a year to check the event that each date loads.
 */
#include "economy/events/static_data_controller.h"
#include "engine/ui/inspect.h"
#include "support/game/game_test.h"

namespace Brannoc {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Not;

using GoalsTest = GameTest;

TEST_F(GoalsTest, FromTheThirdLevelAWinPaysOnceEvenIfTheAppIsKilledAtIt) {
    StartAt(1);
    Solve();
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
    EXPECT_THAT(Ui::VisibleTexts(), Not(Contains("+20")));
    GoOn();
    EXPECT_EQ(PlayerData().gold.Value(), 0);

    // Index 2 is the third level. The app is killed as soon as the win shows, before Next is
    // tapped, and the 20 gold must still be there, once.
    Pour(PlayToLastMove());
    ASSERT_TRUE(RunUntil(HasWon));
    Relaunch();
    Settle();
    EXPECT_EQ(Game().Level(), 3);
    EXPECT_EQ(PlayerData().gold.Value(), 20);

    Solve();
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
    RunSeconds(1);
    EXPECT_THAT(Ui::VisibleTexts(), AllOf(Contains("+20"), Contains("+1")));
    EXPECT_EQ(PlayerData().gold.Value(), 40);
    // Three wins in all, yet the progress is 2, as many as the wins that paid.
    EXPECT_EQ(StaticDataController::EventIn(0)->progress, 2);
}

TEST_F(GoalsTest, EveryDayOfALeapYearHasAnEventThatFillsItsPopup) {
    constexpr int kRows = 6;
    StartAtHome();
    for (DateTime day(2028, 1, 1, 12); day.Year() == 2028; day = day.AddDays(1)) {
        WallClock::Set(day, {});
        // Loaded anew for each date, before EventIn reads it.
        StaticDataController::LoadEventPlayerData(0, Game().Level(), {});
        const StaticDataController::EventRecord event = StaticDataController::EventIn(0);
        ASSERT_TRUE(event) << day.ToIso();
        ASSERT_EQ(Count(event->rewards), kRows) << day.ToIso();
        ASSERT_TRUE(std::ranges::is_sorted(event->Targets())) << day.ToIso();
    }
}

}  // namespace
}  // namespace Brannoc
