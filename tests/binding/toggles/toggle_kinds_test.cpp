/*
 * Checks toggle scripts by what they change in a scene. Most cases stage one kind from JSON
 * fields, push 1 or 0 through it as its binding would, and then read a property, a position or
 * what the probes recorded. Kinds with delays, tweens or rentals also need simulated time to run
 * between the pushes, so the order of pushes and waits is part of each of those cases. Pools come
 * from app configuration and have to exist before a script that rents from them is staged.
 */
#include "animation/core/base_rx_animator.h"
#include "binding/kind_test.h"
#include "binding/toggles/animation_toggles.h"
#include "binding/toggles/selection_toggles.h"
#include "binding/toggles/toggle_script_equip.h"
#include "core/events/subject_controller.h"
#include "core/pools/pool_manager.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class ToggleKinds : public KindTest {
protected:
    /// Restarts the app with a pool of misc items and one of effects, under these keys.
    void AddPools(int miscKey, int effectKey) {
        // Both prefabs are inactive templates. The descriptors below refer to them by node name,
        // so the names here and there must stay equal.
        AddNode("Pools", R"([{"name": "Mark", "active": false, "components": {"MiscItemView": {}}},
                             {"name": "Spark", "active": false, "components": {"EffectView": {}}}])");
        Configure("Pools", Substitute(R"({"PoolManager": {"miscDescriptors": [{"key": {0}, "prefab": "Mark"}],
                                                          "effectDescriptors": [{"key": {1}, "prefab": "Spark"}]}})",
                                      miscKey, effectKey));
        // The descriptors are configuration of the app, so they take effect with the restart.
        // Anything staged or referenced before this call belongs to the earlier run.
        Reboot();
    }
};

// Each row gives a kind, its fields, the values pushed in order, the property read afterwards and
// its expected JSON. Rows with two values show the way back: after 0 and then 1 the locked button
// has no grey material left, so its material is null again. The null entry among the behaviours
// shows that an empty slot is skipped and the label after it is still switched.
TEST_F(ToggleKinds, EachTriggerAppliesAWholeState) {
    const std::string lock =
        R"("button": ".", "targets": ["."], "grayMaterial": {"grey": 1}, "colorChange": {"targets2": ["."]})";
    const std::string order =
        R"("render": ".", "sortOrderOnOff": [5, 2], "layerOrderOn": ["UI", "Default"], "binds": ["."])";
    // Several kinds have more than one effect, so the same fields are repeated with a different
    // property to read. The material setter must keep what its material already had: additive
    // stays true while the named property grey becomes 1.
    ExpectCases({
        {"ToggleBlockRaycast", R"("canvasGroup": ".")", {0}, "CanvasGroup.blocksRaycasts", "false"},
        {"ToggleScriptTurnRayCast", R"("imgs": ["."])", {0}, "Image.raycastTarget", "false"},
        {"ToggleSwapRaycaster", R"("off": ["."])", {1}, "GraphicRaycaster.enabled", "false"},
        {"ToggleScriptRaycaster", R"("graphicRaycaster": ".")", {0}, "GraphicRaycaster.enabled", "false"},
        {"ToggleEnableScript", R"("behaviours": [null, ":Label"])", {0}, "Label.enabled", "false"},
        {"ToggleScriptEnableComponent", R"("img": ".")", {0}, "Image.enabled", "false"},
        {"ToggleScriptEnableMesh", R"("meshRenderer": ".")", {0}, "MeshRenderer.enabled", "false"},
        {"ToggleScriptColorChange", R"("target": ".", "reverse": true)", {1}, "Image.color", "[0.5, 0.5, 0.5, 1]"},
        {"ToggleScriptInteractable", lock, {0}, "Button.interactable", "false"},
        {"ToggleScriptInteractable", lock, {0}, "Label.color", "[0.7, 0.7, 0.7, 1]"},
        {"ToggleScriptInteractable", lock, {0}, "Image.material", R"({"grey": 1})"},
        {"ToggleScriptInteractable", lock, {0, 1}, "Image.material", "null"},
        {"ToggleScriptSpriteChange",
         R"("img": ".", "on": "ui/card", "off": "ui/panel")",
         {1, 0},
         "Image.sprite",
         R"("ui/panel")"},
        {"ToggleScriptTextChange", R"("textLabel": ".", "textOn": "On")", {1}, "Label.text", R"("On")"},
        {"ToggleScriptChangeMaterial",
         R"("meshRenderer": ".", "onMaterial": {"grey": 1})",
         {1},
         "MeshRenderer.material",
         R"({"grey": 1})"},
        {"MaterialPropertySetterToggleScript",
         R"("spriteRenderer": ".", "nameOfP": "grey", "grayMaterial": {"additive": true})",
         {0},
         "SpriteRenderer.material",
         R"({"grey": 1, "additive": true})"},
        {"ToggleScriptOrderChange", order, {1}, "MeshRenderer.sortingOrder", "6"},
        {"ToggleScriptOrderChange", order, {1}, "MeshRenderer.sortingLayer", R"("UI")"},
        {"ToggleScriptSortOrder",
         R"("target": ".", "orderInLayersOff": [3, "Effects"])",
         {0},
         "SpriteRenderer.sortingOrder",
         "3"},
    });
}

// The pushed value picks the side whose fields are given, so the target position is the one in the
// row. Positions given with two numbers end with z at 0, and CopyPosition takes over the place of
// Child, which stands at (3, 4, 0).
TEST_F(ToggleKinds, NodesAreMoved) {
    const std::tuple<std::string_view, std::string_view, int, Vec3> cases[] = {
        {"ToggleScriptPos", R"("onAnchorPos": [1, 2, 3])", 1, {1, 2, 3}},
        {"ToggleScriptAnchorPos", R"("rectTransform": ".", "offAnchorPos": [5, 6])", 0, {5, 6, 0}},
        {"CopyPosition", R"("transform1": ".", "transform2": "Child")", 0, {3, 4, 0}},
        {"ToggleScriptTransformConfigData", R"("onData": {"position": [7, 8, 9]})", 1, {7, 8, 9}},
    };
    for (const auto& [kind, fields, value, position] : cases) {
        Stage(kind, fields);
        Push(value);
        EXPECT_EQ(stage->LocalPosition(), position) << kind;
    }
}

// Each flip pushes 1 and then 0 through a fresh stage, so what is recorded shows which of the two
// values is passed on.
TEST_F(ToggleKinds, ValuesAreRelayed) {
    std::vector<int> posted;
    SubjectController::ProductGameActionEvent().Subscribe(
        [&](const ProductAction& action) { posted.push_back(action.index); });
    const auto flip = [this](std::string_view kind, std::string_view fields) {
        Stage(kind, fields);
        Push(1);
        Push(0);
    };

    // Both actions have an index, yet only 901 is posted: the push of 0 adds nothing to the list.
    flip("ToggleScriptGameAction", R"("gameActionOn": {"index": 901}, "gameActionOff": {"index": 902})");
    EXPECT_THAT(posted, ElementsAre(901));
    // The Image in the list is no obstacle to the probe after it, and the two pushes together make
    // a single run.
    flip("ToggleScriptTriggerActionScript", R"("scripts": [":Image", ":ActionProbe"])");
    EXPECT_EQ(Runs(), 1);
    flip("ToggleScriptTriggerIndexScript", R"("onTriggers": [[".", 4]], "offTriggers": [[".", 5]])");
    EXPECT_THAT(Pushed(), ElementsAre(4, 5));
    // A layer may be given by name or as a number in a string. The last push is 0, so "12" decides
    // and the node ends on layer 12.
    flip("ToggleLayerChange", R"("layerOn": "UI", "layerOff": "12")");
    EXPECT_EQ(stage->layer, 12);
}

// Hiding is delayed by 0.2 s while showing is immediate, so a pending hide has to be dropped when
// 1 arrives. Had the first 0 stayed in force, the stage would be gone after the 0.3 s wait. The
// node under otherReverses switches at once in the opposite direction, without the delay.
TEST_F(ToggleKinds, HidingWaitsForItsDelayAndHeedsTheLastValue) {
    Stage("ToggleScriptSetActive", R"("delayDeactive": 0.2, "otherReverses": ["Child"])");
    Push(0);
    Push(1);
    EXPECT_FALSE(Shown("Child"));
    RunSeconds(0.3f);
    Push(0);
    EXPECT_TRUE(Shown("Stage") && Shown("Child"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Shown("Stage"));

    // With this delay the value 1 itself leads to hiding: the node is still there after 0.1 s and
    // gone after 0.3 s.
    Stage("ToggleScriptSetActive", R"("delayDeactiveOnActive": 0.2)");
    Push(1);
    RunSeconds(0.1f);
    EXPECT_TRUE(Shown("Stage"));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown("Stage"));
}

// A scale other than 1 straight after the first call shows that the animation has begun. The
// second call repeats the value once it has finished, and a replay would move the scale away from
// 1 again.
TEST_F(ToggleKinds, AnimatorsPlayOnlyWhenTheValueChanges) {
    const Ref<Node> panel = Load(R"({"name": "Panel", "components": {"RxAnimator": {"scaleIn": {"active": true}}}})");
    const auto toggle = Make<ToggleScriptAnimator>();
    toggle->animators = {panel->GetComponent<BaseRxAnimator>()};
    toggle->ToggleOn();
    EXPECT_NE(panel->LocalScale(), Vec3(1));
    RunSeconds(0.5f);
    toggle->ToggleOn();
    EXPECT_EQ(panel->LocalScale(), Vec3(1));
}

TEST_F(ToggleKinds, ANewSizeReplacesTheOneUnderWay) {
    Stage("ToggleScriptSizeDelta", R"("rectTransform": ".", "sizeOff": [10, 10], "tween": [true, 0.2])");
    Push(1);
    RunSeconds(0.1f);
    EXPECT_LT(stage->SizeDelta().y, 0);
    Push(0);
    RunSeconds(0.3f);
    EXPECT_EQ(stage->SizeDelta(), Vec2(10));
}

// The turn covers about 45 of its 90 degrees in 0.25 s, with a tolerance for frame steps. Pushing
// 0 at that point first jumps to the full 90 and turns back from there, not from 45. The end must
// be exactly zero, without a rounding remainder.
TEST_F(ToggleKinds, ARotationRestartsMidwayAndEndsExactly) {
    Stage("ToggleScriptAnimRotate", R"("to": [0, 0, 90])");
    Push(1);
    RunSeconds(0.25f);
    EXPECT_NEAR(stage->LocalEulerAngles().z, 45, 4);
    Push(0);
    EXPECT_NEAR(stage->LocalEulerAngles().z, 90, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(stage->LocalEulerAngles(), Vec3(0));
}

// The switch is off when the toggle turns on, so the request has to be remembered: playback starts
// later, when the switch changes, with no second toggle. The clip loops, so a stop seen here comes
// from the switch, the pause or the node and not from the clip running out. Hiding and showing the
// node forgets the request.
TEST_F(ToggleKinds, ASourceFollowsTheSoundSwitchAndThePause) {
    PlayerData().isSoundEnable.Set(0);
    const Ref<Node> node = Load(R"({"components": {"AudioSource": {"clip": "coin", "loop": true},
                                                   "ToggleScriptPlayAudioSource": {"audioSource": "."}}})");
    const auto source = node->GetComponent<AudioSource>();
    node->GetComponent<ToggleScript>()->ToggleOn();
    EXPECT_FALSE(source->IsPlaying());
    PlayerData().isSoundEnable.Set(1);
    EXPECT_TRUE(source->IsPlaying());
    BaseView::Pause().Set(true);
    EXPECT_FALSE(source->IsPlaying());
    BaseView::Pause().Set(false);
    EXPECT_TRUE(source->IsPlaying());
    ShowAgain(node);
    EXPECT_FALSE(source->IsPlaying());
}

// Gold serves as the stock. At 0 the click runs the fallback action and equips nothing, and the
// ToggleOn after it adds no further run. At 2 the click equips, and consuming takes one, leaving
// 1. The loop shows that reverse changes none of this.
TEST_F(ToggleKinds, ABoosterIsEquippedOnlyWhileInStock) {
    for (const bool reverse : {false, true}) {
        PlayerData().gold.Set(0);
        const Ref<Node> node =
            Load(R"({"components": {"Button": {}, "ActionProbe": {}, "IndexPropertySourceRetriever": {},
            "ToggleScriptEquip": {"source": ".", "btn": ".", "actionWhenNotAffordable": "."}}})");
        const auto equip = node->GetComponent<ToggleScriptEquip>();
        equip->reverse = reverse;
        RunFrames();

        equip->btn->Click();
        equip->ToggleOn();
        EXPECT_EQ(node->GetComponent<ActionProbe>()->runs, 1);
        EXPECT_FALSE(equip->CurrentValue() || equip->TakeEquip());

        PlayerData().gold.Set(2);
        equip->btn->Click();
        EXPECT_TRUE(equip->TakeEquip());
        equip->DoConsume();
        EXPECT_EQ(PlayerData().gold.Value(), 1);
    }
}

// The reference is taken after AddPools because that call restarts the app. A leading 0 has
// nothing to give back, and the second 1 in a row must not rent again, so 0, 1, 1 leaves one item
// out.
TEST_F(ToggleKinds, PooledItemsAreRentedAndGivenBackOnce) {
    AddPools(2, 3);
    PoolManager& pools = BaseFrameworkView::PoolManager();

    Stage("ToggleScriptMiscRent", R"("key": 2)");
    for (const int value : {0, 1, 1}) Push(value);
    EXPECT_EQ(pools.miscs.Count(2), 1);
    Push(0);
    EXPECT_EQ(pools.miscs.Count(2), 0);

    // ReturnAll takes the item back behind the script's back, and two other rentals follow. If the
    // script still returned its old item on 0, the count would fall from 2 to 1.
    Push(1);
    pools.ReturnAll();
    RunSeconds(1.1f);
    pools.miscs.Rent(2);
    pools.miscs.Rent(2);
    Push(0);
    EXPECT_EQ(pools.miscs.Count(2), 2) << "the item is someone else's by now";

    Stage("ToggleScriptTriggerSpawnEffect", R"("effectIndex": 3)");
    Push(0);
    Stage("ToggleScriptRentEffect", R"("effect": 3, "parentRent": "Child", "setIndex": 4)");
    Push(0);
    Push(1);
    EXPECT_EQ(pools.effects.Count(3), 2);
    EXPECT_EQ(stage->GetComponentInChildren<EffectView>()->GetIndex(), 4);
}

// The x of 1 comes from localPos, while no field here names the 2 in y, so it is a default. The
// true passed to OnChanged marks a custom trigger, which stops the move where it is. The last
// check makes sure the node had not already come down to 0, as then standing still would prove
// nothing.
TEST_F(ToggleKinds, ASelectionReachesItsPoseUnlessACustomTriggerStopsIt) {
    Stage("ToggleScriptSelectItem", R"("dataSet": [{}], "localPos": [1, 0, 0])");
    Push(1);
    RunFrames(4);
    EXPECT_EQ(stage->LocalPosition(), Vec3(1, 2, 0));
    Push(0);
    RunFrames();
    const Vec3 midway = stage->LocalPosition();
    binding.As<ToggleScript>()->OnChanged(false, true);
    RunFrames(4);
    EXPECT_EQ(stage->LocalPosition(), midway);
    EXPECT_GT(midway.y, 0);
}

// Release comes in the middle of the move and the same value is pushed again. The script must take
// it as new, finish the move and no longer count as busy.
TEST_F(ToggleKinds, TheOldSelectionMovesAgainAfterARelease) {
    Stage("ToggleScriptSelectItemOld", R"("dataSet": [{}])");
    Push(1);
    RunFrames(3);
    binding.As<ToggleScriptSelectItemOld>()->Release();
    Push(1);
    RunSeconds(0.7f);
    EXPECT_EQ(stage->LocalPosition(), Vec3(0, 2, 0));
    EXPECT_FALSE(binding.As<ToggleScriptSelection>()->Busy());
}

// Walks through the registered kinds, so a newly added one is covered without a change here. The
// pools use key 0 because the kinds are staged without a key of their own. The values 1, 0, 1
// cross both changes, and the second of run time lets delayed work happen while the trace still
// names the kind.
TEST_F(ToggleKinds, EveryKindIsSetUpFromSceneDataAndTakesBothValues) {
    AddPools(0, 0);
    for (const TypeInfo* type : KindsOf(TypeOf<ToggleScript>())) {
        SCOPED_TRACE(type->qualifiedName);
        Stage(type->qualifiedName, R"("reverse": true)");
        WireUp(TypeOf<ToggleScript>());
        for (const int value : {1, 0, 1}) EXPECT_NO_THROW(Push(value));
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace Orvik
