/*
 * Covers how actions are delayed, started by themselves and picked by decisions and conditions,
 * and how checkers show their answers. Probe components record what ran or toggled, and the tests
 * read those records after each call. Reading a count with Runs clears it, so each check sees only
 * what ran since the one before.
 */
#include "binding/actions/check_views.h"
#include "binding/actions/checkers.h"
#include "binding/actions/decision_scripts.h"
#include "binding/probes.h"
#include "binding/values/boolean_retrievers.h"
#include "binding/values/int_retrievers.h"
#include "core/saves/reactive_player_daily_data.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using ActionCoreTest = ProbeTest;

TEST_F(ActionCoreTest, TheDelayAddsItsSourceAndWaitsInGameTime) {
    const auto node = Load(R"({"name": "A", "components": {"ActionProbe": {"delayInput": [2, 0.5, "."]},
                                                         "ParameterScriptFloat": {"parameters": [9, 9, 0.25]}}})");
    const auto action = Find<ActionProbe>();
    action->StartAction(true);
    action->StartWithDelay(3);
    EXPECT_EQ(Runs(), 2);

    // The wait is 0.5 from delayInput plus the parameter at index 2, 0.25, so 0.75 s. The second
    // spent at scale zero does not count: after 0.7 s of game time nothing has run, and 0.1 s more
    // gets past it.
    action->StartAction();
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(0.7f);
    EXPECT_EQ(Runs(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(Runs(), 1);

    action->StartAction();
    // The node goes while its start is still waiting, and the next second takes the wait past its
    // end without it.
    node->Destroy();
    RunSeconds(1);
}

TEST_F(ActionCoreTest, AnActionStartsItselfOnCreationOrOnEveryEnable) {
    const auto node = Load(R"({"name": "Once", "components": {"ActionProbe": {"applyWhen": 1}},
        "children": [{"name": "Each", "components": {"ActionProbe": {"applyWhen": "Enable"}}}]})");
    // Showing the parent again enables the child once more, so Each has run twice by now, while
    // Once ran only on creation.
    ShowAgain(node);
    EXPECT_EQ(Runs("Once"), 1);
    EXPECT_EQ(Runs("Each"), 2);
}

TEST_F(ActionCoreTest, DecisionsAreWalkedUntilTheRunTypeStopsThem) {
    Load(R"({"name": "A", "components": {"IntValueRetrieverDummy": {"values": [50, 3]},
        "ActionScriptInputDecision": {"input": ".", "actions": [
            [["No"], "Smaller", [50]], [["Yes"], "Percent", [40]], [["Last"], "Diff", [0]]]}},
        "children": [{"name": "No", "components": {"ActionProbe": {}}}, {"name": "Yes", "components": {"ActionProbe": {}}},
                     {"name": "Last", "components": {"ActionProbe": {}}}]})");
    const auto decision = Find<ActionScriptInputDecision>();
    const auto walk = [&](ForRunType runType) {
        decision->runType = runType;
        decision->StartAction();
        return std::vector{Runs("No"), Runs("Yes"), Runs("Last")};
    };
    // With 50 as input, Smaller 50 fails because it is strict, and the other two pass.
    // StopWhenFalse therefore ends at the first entry and runs nothing.
    EXPECT_THAT(walk(ForRunType::ForEachAll), ElementsAre(0, 1, 1));
    EXPECT_THAT(walk(ForRunType::StopWhenTrue), ElementsAre(0, 1, 0));
    EXPECT_THAT(walk(ForRunType::StopWhenFalse), ElementsAre(0, 0, 0));

    decision->runType = ForRunType::StopWhenTrue;
    // A number passed in takes the place of the input: 7 is below 50, so No runs. Yes runs as
    // well, so this form does not stop at the first match as the plain one does.
    decision->StartAction(7);
    EXPECT_THAT((std::vector{Runs("No"), Runs("Yes")}), ElementsAre(1, 1));

    Find<IntValueRetrieverDummy>()->values = {8};
    // Neither the 7 nor the new source value shows up until Prepare reads the input again.
    EXPECT_EQ(decision->Value(), 50);
    decision->Prepare();
    EXPECT_EQ(decision->Value(), 8);
}

TEST_F(ActionCoreTest, ConditionsStartTheirActionsUntilTheRunTypeStopsThem) {
    // The second condition has an input, which a player far below its level never passes, whatever the default.
    Load(R"({"name": "B", "components": {
        "BooleanValueRetrieverCompareLevelRemote": {"levelValid": 100000},
        "ActionScriptStartByCondition": {"conditions": [
            {"actions": ["One"]}, {"actions": ["Two"], "input": ".", "defaultValue": true},
            {"actions": ["Three"], "defaultValue": true}, {"actions": ["Four"], "defaultValue": true}]}},
        "children": [{"name": "One", "components": {"ActionProbe": {}}}, {"name": "Two", "components": {"ActionProbe": {}}},
                     {"name": "Three", "components": {"ActionProbe": {}}},
                     {"name": "Four", "components": {"ActionProbe": {}}}]})");
    const auto starter = Find<ActionScriptStartByCondition>();
    const auto walk = [&](ForRunType runType) {
        starter->runType = runType;
        starter->StartAction();
        return std::vector{Runs("One"), Runs("Two"), Runs("Three"), Runs("Four")};
    };
    EXPECT_THAT(walk(ForRunType::ForEachAll), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(walk(ForRunType::StopWhenTrue), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(walk(ForRunType::StopWhenFalse), ElementsAre(0, 0, 0, 0));

    // With the first condition passing, the walk gets as far as the second before it stops, so One
    // alone runs.
    starter->conditions[0].defaultValue = true;
    EXPECT_THAT(walk(ForRunType::StopWhenFalse), ElementsAre(1, 0, 0, 0));
}

TEST_F(ActionCoreTest, ACheckerShowsItsReversedAnswer) {
    Load(R"({"name": "A", "active": false, "components": {"ToggleProbe": {},
        "DailyDataGameChecker": {"key": 4, "reverse": true, "setActiveThis": true, "toggles": ["."]}}})");
    // The key is not set yet, so the reversed answer is true. The node is inactive at this call,
    // and Check itself has to switch it on.
    Find<DailyDataGameChecker>()->Check();
    EXPECT_TRUE(Shown("A"));
    DailyData().gameChecker.Set(4, true);
    Find<DailyDataGameChecker>()->Check();
    EXPECT_FALSE(Shown("A"));
    EXPECT_THAT(Toggled(), ElementsAre(true, false));
}

TEST_F(ActionCoreTest, CheckRegisterStartsAViewThatWasNeverShown) {
    Load(R"({"name": "A", "components": {"CheckRegister": {"onKernelLoaded": ["Hidden:DailyQuestNotifyChecker"]}},
        "children": [{"name": "Hidden", "active": false,
                      "components": {"ToggleProbe": {}, "DailyQuestNotifyChecker": {"bindingAnyFinishes": ["."]}}}]})");
    // Nothing but Load is called: the register alone makes the hidden checker report its answer.
    EXPECT_THAT(Toggled(), ElementsAre(false));
}

}  // namespace
}  // namespace Orvik
