/*
 * Covers scripts that turn one incoming value or event into pushes on other scripts: masks,
 * splitters, activators, random and start-up invokers, tutorial steps and bus listeners. Most
 * cases load a node that carries both the script and its probes, with "." pointing a target back
 * to that node. The script is then driven directly or through the bus, and the probes tell what
 * arrived. Reading the pushed or toggled values also empties them, so each expectation covers what
 * happened since the previous read.
 */
#include "binding/actions/kinds/relay_actions.h"
#include "binding/probes.h"
#include "binding/triggers/event_triggers.h"
#include "binding/triggers/index_active.h"
#include "binding/triggers/invokers.h"
#include "binding/triggers/splitters.h"
#include "core/events/subject_controller.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TriggersTest = ProbeTest;

// The mask 5 is binary 101, so bits 0 and 2 match and bit 1 does not. The value is wrapped to 32
// bits first: 32 becomes 0 and matches, while -1 becomes 31, a bit the mask lacks.
TEST_F(TriggersTest, AMaskMatchesItsBitsModulo32) {
    IndexActive rule;
    rule.value = 5;
    rule.bit = true;
    rule.target = Node::Create("A");
    for (const auto& [value, shown] : {std::pair{0, true}, {1, false}, {2, true}, {-1, false}, {32, true}}) {
        rule.OnChanged(value);
        EXPECT_EQ(Shown("A"), shown) << value;
    }
}

// A handler names the position it wants. Position 2 is missing from {1, 2} and -1 exists in no
// list, so only 30 from the longer list is pushed. The point lookup pushes the position of the
// equal pair: {1, 2} is entry 1, while {2, 1} equals none and pushes nothing.
TEST_F(TriggersTest, CompoundValuesAreSplitWithinTheirBounds) {
    Load(
        R"({"name": "A", "components": {"IndexProbe": {}, "Label": {}, "ArrayIntSplitScript": {"handlers": [[2, ["."]], [-1, ["."]]]},
        "PointBindingScriptCombineText": {"textMesh": ".", "separated": "-", "textBindCols": ["a", "b"], "textBindRows": ["x", "y"]},
        "PointBindingCorrespondIndex": {"indexBindingScripts": ["."], "values": [[0, 0], [1, 2]]}}})");
    Find<ArrayIntSplitScript>()->OnChanged({1, 2});
    Find<ArrayIntSplitScript>()->OnChanged({1, 2, 30});
    Find<PointBindingCorrespondIndex>()->OnChanged({2, 1});
    Find<PointBindingCorrespondIndex>()->OnChanged({1, 2});
    EXPECT_THAT(Pushed(), ElementsAre(30, 1));

    // Coordinates outside the tables are clamped: column 5 becomes the last one, "b", and row -1
    // the first, "x".
    Find<PointBindingScriptCombineText>()->OnChanged({5, -1});
    EXPECT_EQ(Find<Label>("A")->text, "b-x");
}

// Turning back undoes just the entries marked twoWays. "Hidden" is shown and then hidden again,
// whereas "Shown" stays hidden, and the toggle and index entries send nothing on the way back. The
// scale of 0.5 is a marker: it stays while the animator is untouched and becomes 1 once the way
// back reaches it.
TEST_F(TriggersTest, AnActivatorTurnsBackOnlyItsTwoWayEntries) {
    Load(R"({"name": "A", "components": {"ToggleProbe": {}, "IndexProbe": {}, "ActionScriptSetActive": {"activator": {
            "activeToggle": [{"script": "."}],
            "activeGo": [{"go": "Shown", "active": false}, {"go": "Hidden", "twoWays": true}],
            "activeIndex": [[7, "."]],
            "rsAnims": [{"go": "Panel", "active": false, "twoWays": true}]}}},
        "children": [{"name": "Shown"}, {"name": "Hidden", "active": false},
                     {"name": "Panel", "components": {"RxAnimator": {"scaleIn": {"active": true}}}}]})");
    const Activator& activator = Find<ActionScriptSetActive>()->activator;
    const Ref<Node> panel = NodeNamed("Panel");
    panel->SetLocalScale(Vec3(0.5f));
    activator.OnActivate();
    EXPECT_THAT(Toggled(), ElementsAre(true));
    EXPECT_THAT(Pushed(), ElementsAre(7));
    EXPECT_TRUE(!Shown("Shown") && Shown("Hidden"));
    EXPECT_EQ(panel->LocalScale(), Vec3(0.5f)) << "an animator entry that is not active waits for the way back";

    activator.OnDeactivate();
    EXPECT_THAT(Toggled(), IsEmpty());
    EXPECT_THAT(Pushed(), IsEmpty());
    EXPECT_TRUE(!Shown("Shown") && !Shown("Hidden"));
    EXPECT_EQ(panel->LocalScale(), Vec3(1));
}

// The first invoker pushes a position in its list, so the result lies between 0 and 2 and is never
// 40, 50 or 60. The value is kept in a variable because reading empties the probe. The second
// invoker has no values and must push nothing, and the start-up toggle sends true reversed, which
// is false.
TEST_F(TriggersTest, InvokersPushAPositionOrAValueOfTheirOwn) {
    Load(R"({"name": "A", "components": {"IndexProbe": {}, "ToggleProbe": {},
        "RandomIndexInvoker": {"onEnable": true, "values": [40, 50, 60], "targets": ["."]},
        "RandomIndexInvoker#2": {"targets": ["."]},
        "TriggerToggleOnStart": {"onStart": true, "reverse": true, "toggles": ["."]}}})");
    RunFrames();
    const std::vector<int> pushed = Pushed();
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_TRUE(pushed[0] >= 0 && pushed[0] < 3) << pushed[0];
    Find<RandomIndexInvoker>("A")->GetComponents<RandomIndexInvoker>().back()->InvokeRandom();
    EXPECT_THAT(Pushed(), IsEmpty());
    EXPECT_THAT(Toggled(), ElementsAre(false));
}

// One match of the three is enough. The mask test needs a shared bit: 6 is binary 110 and contains
// 4, while 3 is binary 011 and does not. In the last step 2 and 1 are also absent from their own
// lists, even though each stands in the other's.
TEST_F(TriggersTest, ATutorialStepMatchesByNumberKindOrMask) {
    Load(R"({"name": "A", "components": {"ToggleProbe": {},
        "ActiveOnTutStep": {"activeOnIndex": [1], "activeOnAction": [2], "tutEnables": 4, "toggles": ["."]}}})");
    for (const Vec3Int& step : {Vec3Int(1, 0, 0), Vec3Int(0, 2, 0), Vec3Int(0, 0, 6), Vec3Int(2, 1, 3)}) {
        Find<ActiveOnTutStep>()->SetActive(step.x, step.y, step.z);
    }
    EXPECT_THAT(Toggled(), ElementsAre(true, true, true, false));
}

// The link is reversed, so posting true hides the node and false shows it. The keyed toggle hears
// both posts, even while hidden, and ignores key 1. The index trigger needs an active node, so it
// pushes once, in the second round: level 0 plus the adjustment 1.
TEST_F(TriggersTest, BusTriggersHeedTheirKeysAndEndWithTheirNode) {
    const auto node = Load(R"({"name": "A", "components": {"ToggleProbe": {}, "IndexProbe": {}, "ActionProbe": {},
        "ToggleLink": {"toggleLink": 1, "reverse": true},
        "ToggleEventTrigger": {"key": 2, "toggles": ["."]},
        "TriggerIndexOnEvent": {"onEvents": ["Lose", "Resume"], "bindings": ["."], "onlyWhenActiveInHierarchy": true,
                                "source2": {"dataEnum": "CurrentLevel", "adjust": 1}},
        "TriggerOnGlobalGameEffect": {"key": 3, "actions": ["."]}}})");
    const auto post = [](bool linked) {
        SubjectController::ToggleLink().Publish({1, linked});
        SubjectController::ToggleEvent().Publish({1, true});
        SubjectController::ToggleEvent().Publish({2, linked});
        SubjectController::OnGameMainEvent().Publish(GameMainEvent::Resume);
    };
    for (const bool linked : {true, false}) {
        post(linked);
        Find<TriggerOnGlobalGameEffect>()->LogCustom();
        EXPECT_EQ(Shown("A"), !linked);
    }
    EXPECT_THAT(Toggled(), ElementsAre(true, false));
    EXPECT_THAT(Pushed(), ElementsAre(1));
    EXPECT_EQ(Runs(), 1);

    // The last post goes out after the node is gone. Nothing is compared afterwards; a listener
    // that was still subscribed would act on a destroyed node.
    node->Destroy();
    RunFrames();
    post(true);
}

}  // namespace
}  // namespace Orvik
