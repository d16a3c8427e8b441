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
using TriggersTest = ProbeTest;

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

TEST_F(TriggersTest, CompoundValuesAreSplitWithinTheirBounds) {
    Load(
        R"({"name": "A", "components": {"IndexProbe": {}, "Label": {}, "ArrayIntSplitScript": {"handlers": [[2, ["."]]]},
        "PointBindingScriptCombineText": {"textMesh": ".", "separated": "-", "textBindCols": ["a", "b"], "textBindRows": ["x", "y"]},
        "PointBindingCorrespondIndex": {"indexBindingScripts": ["."], "values": [[0, 0], [1, 2]]}}})");
    Find<ArrayIntSplitScript>()->OnChanged({1, 2});
    Find<ArrayIntSplitScript>()->OnChanged({1, 2, 30});
    Find<PointBindingCorrespondIndex>()->OnChanged({2, 1});
    Find<PointBindingCorrespondIndex>()->OnChanged({1, 2});
    EXPECT_THAT(Pushed(), ElementsAre(30, 1));

    Find<PointBindingScriptCombineText>()->OnChanged({5, -1});
    EXPECT_EQ(Find<Label>("A")->text, "b-x");
}

TEST_F(TriggersTest, ATutorialStepMatchesByNumberKindOrMask) {
    Load(R"({"name": "A", "components": {"ToggleProbe": {},
        "ActiveOnTutStep": {"activeOnIndex": [1], "activeOnAction": [2], "tutEnables": 4, "toggles": ["."]}}})");
    for (const Vec3Int& step : {Vec3Int(1, 0, 0), Vec3Int(0, 2, 0), Vec3Int(0, 0, 6), Vec3Int(2, 1, 3)}) {
        Find<ActiveOnTutStep>()->SetActive(step.x, step.y, step.z);
    }
    EXPECT_THAT(Toggled(), ElementsAre(true, true, true, false));
}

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

    node->Destroy();
    RunFrames();
    post(true);
}

}  // namespace
}  // namespace Orvik
