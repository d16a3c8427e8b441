/*
 * Checks countdown labels against a wall clock that starts ten seconds before midnight, so that
 * day changes happen within a short test. The fixture loads one view whose text goes to its own
 * label. Tests start it with an end time and an optional action, let time run and read the label
 * or count the calls.
 */
#include "core/saves/reactive_player_data.h"
#include "economy/countdowns/count_down_player_data_time_tick.h"
#include "economy/countdowns/count_down_view.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class CountDownTest : public FrameworkTest {
protected:
    void SetUp() override {
        Boot();
        WallClock::Set(DateTime(2027, 1, 6, 23, 59, 50), {});
        view = Load(R"({"name": "Clock", "components": {"Label": {}, "CountDownView": {"txt": "."}}})")
                   ->GetComponent<CountDownView>();
    }

    static DateTime In(double seconds) { return DateTime::Now().AddSeconds(seconds); }
    static std::string Text(std::string_view node = "Clock") { return Find<Label>(node)->text; }

    Ref<CountDownView> view;
};

TEST_F(CountDownTest, EachTypeShowsItsOwnParts) {
    using enum CountDownView::CountDownType;
    constexpr int kLong = 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
    // The days are dropped from the hhmmss type, so two days and 03:04:05 show only the clock
    // part, and a time already past shows zeros. Placeholders that are unknown or not closed stay
    // in the text as written. With less than a day left, ddhhmmss leaves out the day part and pads
    // the clock: 86399 seconds give 23:59:59.
    const std::tuple<CountDownView::CountDownType, const char*, int, const char*> cases[] = {
        {hhmmss, CountDownView::kClockFormat, kLong, "03:04:05"},
        {hhmmss, CountDownView::kClockFormat, -kLong, "00:00:00"},
        {hhmmss, "{1}m {9} {x:D2} {2", 65, "1m {9} {x:D2} {2"},
        {ddhhmm, "{0}d {1}h {2:00}m", kLong, "2d 3h 04m"},
        {ddhhmmss, "{0}d {1}:{2}:{3}", kLong, "2d 3:4:5"},
        {ddhhmmss, "{0}d {1}:{2}:{3}", 86399, "23:59:59"},
    };
    for (const auto& [type, format, seconds, text] : cases) {
        view->countDownType = type;
        view->format = format;
        view->StartCountDown(In(seconds));
        EXPECT_EQ(Text(), text);
    }
}

TEST_F(CountDownTest, OneThatItsOwnActionRestartsKeepsRunning) {
    // Countdowns must go on while the game is paused, hence the time scale of 0.
    Time::SetScale(0);
    // With -1 the first countdown is over before it starts. Its action starts a second one in both
    // cases, and ending the first must not stop that new one.
    for (const int first : {1, -1}) {
        int ends = 0;
        view->StartCountDown(In(first), [&] { view->StartCountDown(In(1), [&] { ++ends; }); });
        RunSeconds(4);
        EXPECT_EQ(ends, 1) << first;
    }
}

TEST_F(CountDownTest, OnlyTheCountdownToMidnightOutlastsBeingHidden) {
    int ends = 0;
    view->StartCountDown(In(1), [&] { ++ends; });
    view->GetNode().SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(ends, 0);

    view->GetNode().SetActive(true);
    // Two of the ten seconds have passed, so midnight is about eight away and the twelve below
    // cover it. A total of 1 also shows that the first countdown did not come back when the node
    // was shown again.
    view->StartCountDownToNextDay([&] { ++ends; });
    view->GetNode().SetActive(false);
    RunSeconds(12);
    EXPECT_EQ(ends, 1);
}

TEST_F(CountDownTest, TheLabelOfTheNextDayStartsAgainAtMidnight) {
    Load(R"({"name": "Day", "components": {"Label": {}, "CountDownToNextDayScript": {"format": "in {0}"}}})");
    EXPECT_EQ(Text("Day"), "in 00:00:10");
    RunSeconds(11.5f);
    // About 1.5 seconds of the new day are over. The last digit is left open because it depends on
    // the frame.
    EXPECT_THAT(Text("Day"), ::testing::StartsWith("in 23:59:5"));
}

TEST_F(CountDownTest, ATimeWindowCountsWholeSecondsDownToZero) {
    PlayerData().CustomDateTime[1] = In(2.5);
    Load(R"({"name": "Window", "components": {"IndexBindingScript": {},
        "CountDownPlayerDataTimeTick": {"timeTicks": [{"timeTickKey": 1, "bindings": ["."]}]}}})");
    // A reference, so the second check reads the value as it is after the five seconds. The
    // initial 2.5 seconds are rounded up to 3.
    const int& shown = Find<IndexBindingScript>("Window")->sharedSetting.lastValue;
    EXPECT_EQ(shown, 3);
    RunSeconds(5);
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace Orvik
