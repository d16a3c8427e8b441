/*
 * Two kinds of counter run here, one stepping a shown number in short ticks and one counting at a
 * steady pace while it drives progress bars. The fixture tests call the counters from C++ and look
 * at callbacks, claimed milestones and values. The timelines build a node from JSON and pair
 * moments in seconds with a call or a check, so a check depends on the calls listed before it.
 * Text counters keep ticking when game time stops, whereas progress counters stand still with it.
 */
#include "animation/counters/tween_display_script_progress.h"
#include "animation/counters/tween_display_text.h"
#include "support/framework/timeline_test.h"
#include "ui/progress/progress_script.h"

namespace Orvik {
namespace {

using CounterTest = FrameworkTest;

// The rows agree with a step of amount / 31 in whole numbers, at least 1 in size, and amount /
// step + 1 ticks of 0.01 s. For 100 the step is 3, so 33 ticks reach 99 and the 34th lands on 100.
// For 10 the value arrives on the tenth tick and is reported once more on the eleventh.
TEST_F(CounterTest, ACountTakesItsTicksWhileTimeStandsStill) {
    struct Case {
        int amount, add, ticks;
    };
    Time::SetScale(0);
    for (const auto [amount, add, ticks] :
         {Case{100, 3, 34}, {10, 1, 11}, {1000, 32, 32}, {-100, -3, 34}, {2'000'000'000, 64'516'129, 32}}) {
        const auto counter = Make<TweenDisplayText>();
        // The row with -100 expects 34 reports going down from -3, so the count must not jump
        // straight to its end.
        counter->instantSub = false;
        std::vector<int> shown;
        EXPECT_FLOAT_EQ(counter->TweenToWithAction(amount, [&](int value) { shown.push_back(value); }), ticks * 0.01f);
        // The true value is the target as soon as the count starts, before the first tick has
        // changed what is shown.
        EXPECT_EQ(counter->TrueValue(), amount);
        RunSeconds(0.4f);
        ASSERT_EQ(Count(shown), ticks);
        EXPECT_EQ(shown.front(), add);
        EXPECT_EQ(shown.back(), amount);
    }
}

// Adding -5 ends the running count at 95 without completing it. The callback given to the first
// count is kept, and it runs when the next count is hidden, although that one was started without
// a callback.
TEST_F(CounterTest, OnlyACountThatEndsOrIsHiddenCompletes) {
    const auto counter = Make<TweenDisplayText>();
    int completions = 0;
    counter->TweenTo(100, [&] { ++completions; });
    counter->Handler({TextTweenType::Add, -5});
    RunSeconds(0.5f);
    EXPECT_EQ(counter->displayValue, 95);
    EXPECT_EQ(completions, 0);

    counter->Handler({TextTweenType::TweenTo, 500});
    counter->GetNode().SetActive(false);
    EXPECT_EQ(completions, 1);
    EXPECT_THROW(counter->Handler({TextTweenType{7}, 1}), std::out_of_range);
}

TEST_F(CounterTest, MilestonesAreClaimedOneAtATime) {
    const auto counter = Make<TweenDisplayText>();
    counter->claimedToggles = {Load(R"({"components": {"RxActivator": {}}})")->GetComponent<ToggleScript>()};
    int finishes = 0;
    counter->onFinish = [&](bool) { ++finishes; };
    // A check before there are targets must do nothing, which the zero finishes below confirm.
    counter->CheckFinishTarget();
    counter->SetAll({10, 20, 30}, 35, -1, true);
    EXPECT_EQ(counter->claimedTarget, 0);
    EXPECT_TRUE(counter->claimedToggles[0]->CurrentValue());
    EXPECT_EQ(finishes, 0);

    // Two calls take the claimed index from 0 to 2. The third must not go past the last milestone,
    // and the finish is reported once.
    for (int i = 0; i < 3; ++i) counter->CheckFinishTarget();
    EXPECT_EQ(counter->claimedTarget, 2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CounterTest, AProgressCounterFillsItsBarsAndReplaysThem) {
    struct Bar : ProgressScript {
        // Starting outside the range 0 to 1 makes a bar that was not triggered stand out.
        float shown = -1;
        void Trigger(float value) override { shown = value; }
    };
    const auto counter = Make<TweenDisplayScriptProgress>();
    const auto bar = Make<Bar>();
    counter->progresses = {bar};
    counter->SetTarget(20);
    for (const auto replay :
         {&TweenDisplayScript::ResetValue, &TweenDisplayScript::ResetValue2, &TweenDisplayScript::ResetValue3}) {
        std::invoke(replay, *counter, 20);
        RunSeconds(1);
        EXPECT_NEAR(bar->shown, 0.5f, 0.02f);
        RunSeconds(1.1f);
        EXPECT_EQ(bar->shown, 1);
        // The bar is full after each replay, but the first two variants leave the number at 0 and
        // the third leaves it at 20.
        EXPECT_EQ(counter->displayValue, replay == &TweenDisplayScript::ResetValue3 ? 20 : 0);
    }
}

}  // namespace

namespace Timelines {

// Ten ticks of 3 show 30 at 0.1 s, and the second add then aims at 200, the sum of both. Progress
// counters cover 10 units a second, so 25 needs 2.5 s and passes the milestone at 20 but not the
// one at 50. With velocity 10 the distance after one second is 10 + 10 / 2 = 15. No coin counter
// is configured on the play screen, so the coin call must be harmless.
TIMELINES(
    Counters,
    {"ATextIsFormattedAndASecondAddEndsAtTheSum",
     R"("components": {"Label": {}, "TweenDisplayText": {"text": ".", "displayFormat": "x{0}"}})",
     {{0, Call("DoAdd", "100")},
      {0.1f, Call("DoAdd", "100")},
      {0.1f, Holds("text", R"("x0030")", "It:Label")},
      {1, Holds("text", R"("x0200")", "It:Label")},
      {1, Call("SetTo", "-100")},
      {1, Holds("text", R"(".")", "It:Label")}}},
    {"APlayScreenFeedsItsCounters",
     R"("components": {"PlayScreen": {"tweenGem": "Gems"}}, "children": [{"name": "Gems", "components": {"TweenDisplayText": {}}}])",
     {{0, [] { BaseFrameworkView::TweenGem(TextTweenType::Add, 7); }},
      {0, [] { BaseFrameworkView::TweenCoin(TextTweenType::Set, 9); }},
      {0.5f, Holds("displayValue", "7", "Gems")}},
     true},
    {"AHundredTicksSevenTimes",
     R"("components": {"TweenDisplayText": {"scoreSound": 1}})",
     {{0, Call("DoAdd", "100")}, {1, Sounded(7)}},
     true},
    {"ACounterWithoutTimeArrives",
     R"("components": {"TweenDisplayText": {"intervalTime": 0, "maxTimeTween": 0}})",
     {{0, Call("DoAdd", "5000")}, {0.1f, Holds("displayValue", "5000")}}},
    {"AProgressCounterRunsInGameTimeAndClaims",
     R"("components": {"TweenDisplayScriptProgress": {"setTargetData": {"setTarget": "Manual", "manualTargets": [20, 50]}}})",
     {{0, Call("DoAdd", "25")},
      {1.05f, Holds("displayValue", "10")},
      {2.6f, Holds("displayValue", "25")},
      {2.6f, Holds("claimedTarget", "0")},
      {2.6f, Pause()},
      {2.6f, Call("DoAdd", "5")},
      {4, Holds("displayValue", "25")}}},
    {"AProgressCounterGainsSpeed",
     R"("components": {"TweenDisplayScriptProgress": {"velocity": 10}})",
     {{0, Call("DoAdd", "100")}, {1.02f, Holds("displayValue", "15")}}},
    {"SettingAProgressCounterStopsItsCount",
     R"("components": {"TweenDisplayScriptProgress": {}})",
     {{0, Call("DoAdd", "25")},
      {0.5f, Call("SetTo", "3")},
      {1, Holds("displayValue", "3")},
      {1, Call("DoAdd", "2")},
      {1.5f, Holds("displayValue", "5")}}});

}  // namespace Timelines
}  // namespace Orvik
