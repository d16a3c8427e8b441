/*
 * Sets the wall clock to chosen moments and checks week and day numbers around New Year.
 */
#include "foundation/timing/calendar.h"

#include "engine/storage/preferences.h"
#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

using CalendarTest = WorldTest;

TEST_F(CalendarTest, AWeekRunsFromMondayToSundayAlsoAcrossNewYear) {
    EXPECT_EQ(StartOfWeek({2027, 1, 3, 15}), DateTime(2026, 12, 28));
    EXPECT_EQ(EndOfWeek({2026, 12, 28, 9}), DateTime(2027, 1, 3));

    // These are ISO week numbers: 3 January 2027 is a Sunday and still belongs to week 53 of 2026.
    const std::pair<DateTime, int> weeks[] = {
        {{2026, 12, 28}, 53}, {{2027, 1, 3, 23}, 53}, {{2027, 1, 4}, 1}, {{2027, 1, 11}, 2}};
    for (const auto& [now, week] : weeks) {
        WallClock::Set(now, {});
        EXPECT_EQ(GetEpochWeek(), week) << now.ToIso();
    }
}

TEST_F(CalendarTest, TheEpochDayIsTheLocalDayOfTheYearPlusTheOffset) {
    WallClock::Set({2027, 12, 31, 23}, TimeSpan::FromHours(2));
    Preferences::SetInt("EpochDayAdd", 3);
    // 23:00 plus two hours is already 1 January locally, so day 1 plus the stored 3 gives 4.
    EXPECT_EQ(GetEpochDayOfYear(), 4);
    // 31 + 28 + 1, without the stored offset.
    EXPECT_EQ(GetEpochDayOfYear(3, 1), 60);
    // A span of 3 from day 60 covers 60, 61 and 62.
    EXPECT_TRUE(IsInDate(62, 60, 3));
    EXPECT_FALSE(IsInDate(63, 60, 3));
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
