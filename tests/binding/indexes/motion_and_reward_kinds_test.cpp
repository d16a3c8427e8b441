/*
 * Checks bindings that switch, order, place, animate or reward, in three styles. SwitchKinds
 * stages a binding, pushes values and reads the target at once. RewardKinds boots a small game
 * with a popup and takes its rewards through change, multiplication and claim, running frames or
 * seconds where the effect comes late. The timelines pair a node with timed steps that push values
 * and check position, visibility, scale or sound as time passes.
 */
#include "binding/indexes/reward_bindings.h"
#include "binding/indexes/sorting_bindings.h"
#include "binding/indexes/sprite_table_bindings.h"
#include "binding/indexes/switch_bindings.h"
#include "binding/kind_test.h"
#include "binding/kinds/behaviour_scripts.h"
#include "binding/kinds/copy_color.h"
#include "core/audio/audio_manager.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_view.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/texture.h"
#include "game/flow/dummy_base_game_controller.h"
#include "game/flow/game_controller_settings.h"
#include "game/flow/popups/win_popups.h"
#include "support/framework/timeline_test.h"
#include "ui/presets/by_resolution.h"

namespace Orvik {

class ChallengerGame : public DummyBaseGameController {
public:
    // Mutable because the const accessor hands out a pointer to non-const. It is not listed in
    // ENGINE_TYPE; the reward tests fill it in code after booting.
    mutable Orvik::BaseCurrentGameSetting setting;

    Orvik::BaseCurrentGameSetting* BaseCurrentGameSetting() const override { return &setting; }

    ENGINE_TYPE(ChallengerGame, DummyBaseGameController, ())
};

/// Moves its node one to the right, a second after each start.
class LateStep : public BehaviourScriptBase {
    // The position is read after the wait, so overlapping runs add up. In the timeline with starts
    // at 0, 0 and 0.5, two runs have moved the node to 2 when it is hidden at 1.2, which stops the
    // third before its turn at 1.5.
    Routine IeDoingAction() override {
        co_await Seconds(1);
        GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(1, 0, 0));
    }

    ENGINE_TYPE(LateStep, BehaviourScriptBase, ())
};

// StartAction is empty, so a timeline can look at the chosen index alone. With -2 added, 5 selects
// 3, and 1 stops at 0 instead of reaching -1.
class PlainPresets : public PresetSettingView {
    void StartAction() override {}

    ENGINE_TYPE(PlainPresets, PresetSettingView, ())
};

ENGINE_REGISTER(ChallengerGame, LateStep, PlainPresets);

namespace {

using ::testing::ElementsAre;

using SwitchKinds = KindTest;

TEST_F(SwitchKinds, EachSetsItsTarget) {
    const std::string states = R"("btn": ".", "inactiveFlag": 1, "disableFlag": 2)";
    // The math step comes before the comparison with 2: under Mode, 8 leaves a remainder of 2,
    // which is equal; under Divide, 9 / 3 = 3 is greater.
    const std::string marks = R"("target": ".", "onSmaller": "ui/card", "onEqual": "ui/panel", "onGreater": "ui/toast",
                                 "compareValue": 2, "mathValue": 3)";
    const std::string rows = R"([[1, "Default"], [7, "Default"]], "binds": ["."])";
    ExpectCases({
        {"IndexBindingButtonState", states, {2}, "Button.interactable", "false"},
        {"IndexBindingButtonState", states, {2, 0}, "Button.interactable", "true"},
        {"IndexBindingIndicate", marks, {9}, "Image.sprite", R"("ui/card")"},
        {"IndexBindingIndicate", marks + R"(, "math": "Mode")", {8}, "Image.sprite", R"("ui/panel")"},
        {"IndexBindingIndicate", marks + R"(, "math": "Divide")", {9}, "Image.sprite", R"("ui/toast")"},
        {"IndexBindingOrderChange", R"("render": ".", "orders": )" + rows, {1, 2}, "SpriteRenderer.sortingOrder", "7"},
        {"IndexBindingSortingOrder",
         R"("target": ".", "orderInLayers": )" + rows,
         {1, 2},
         "MeshRenderer.sortingOrder",
         "8"},
    });
    // The node is both target and bind, and its renderer ends at 8, one above the 7 that the
    // binding reports.
    EXPECT_EQ(binding.As<IndexBindingSortingOrder>()->GetCurrentSortOrder(), 7);
}

TEST_F(SwitchKinds, ValuesAreRoutedByThresholdAndByItem) {
    // otherDivide is reached from the threshold up and gets the remainder: 9 sends nothing, 10
    // sends 0 and 23 sends 3.
    Stage("IndexBindingScriptMode", R"("threshold": 10, "otherDivide": [":IndexProbe"])");
    for (const int value : {9, 10, 23}) Push(value);
    EXPECT_THAT(Pushed(), ElementsAre(0, 3));
    // With no threshold given, the limit is 1,000,000: a value below it goes unchanged to
    // otherMod, the limit itself does not.
    Stage("IndexBindingScriptMode", R"("otherMod": [":IndexProbe"])");
    for (const int value : {999'999, 1'000'000}) Push(value);
    EXPECT_THAT(Pushed(), ElementsAre(999'999));

    Stage("IndexBindingListActiveToggle", R"("items": [{"value": 2, "toggleScript": "."}])");
    for (const int value : {2, 3}) Push(value);
    EXPECT_THAT(Toggled(), ElementsAre(true, false));

    // A disabled button still switches toggleOthers on; the inactive flag switches them off and
    // hides the node too.
    Stage("IndexBindingButtonState", R"("btn": ".", "inactiveFlag": 1, "disableFlag": 2, "toggleOthers": ["."])");
    for (const int value : {2, 1}) Push(value);
    EXPECT_THAT(Toggled(), ElementsAre(true, false));
    EXPECT_FALSE(stage->ActiveSelf());
}

TEST_F(SwitchKinds, AnExceptionBeatsTheListOfRules) {
    Stage("IndexBindRules", R"("indexList": [1, 2], "exceptList": [2])");
    for (const int index : {1, 2, 3}) EXPECT_EQ(binding.As<IndexBindRules>()->Valid(index), index == 1);
}

TEST_F(SwitchKinds, MusicWrapsRoundItsListAndOnlyGameActionsArePosted) {
    Stage("IndexBindingMusicPlay", R"("music": [4, 5])");
    // Position 3 over two tracks wraps to 1, which holds 5.
    Push(3);
    EXPECT_EQ(BaseView::AudioManager().music, 5);

    std::vector<int> posted;
    SubjectController::ProductGameActionEvent().Subscribe(
        [&](const ProductAction& action) { posted.push_back(action.amount); });
    // Value 0 picks the gold product, which posts nothing on this event; value 1 picks the game
    // action with amount 2.
    Stage("IndexBindingOnNextProduct", R"("products": [["Gold", 1], ["GameAction", 2]])");
    for (const int value : {0, 1}) Push(value);
    EXPECT_THAT(posted, ElementsAre(2));
}

TEST_F(SwitchKinds, ColoursAreTheMeansOfThePictures) {
    // One red and one blue pixel average to half of each. The alpha is given in percent, so 25
    // becomes 0.25.
    Bitmap picture({2, 1}, {255, 0, 0, 255});
    picture.At(1, 0) = {0, 0, 255, 255};
    Load(R"({"components": {"IndexBindingSpriteChange": {}, "CopyColor": {}}})");
    Find<IndexBindingSpriteTable>()->sprites = {Sprite(Texture::FromBitmap(picture))};
    Find<CopyColor>()->LogCustom();
    Find<CopyColor>()->SetAlpha(25);
    EXPECT_THAT(Find<CopyColor>()->averageColors, ElementsAre(Color{0.5f, 0, 0.5f, 0.25f}));
}

class RewardKinds : public FrameworkTest {
protected:
    /// The binding has one view, and an action that doubles its rewards.
    IndexBindingScriptGetRewardsBase& BootWith(std::string_view binding) {
        Configure("Game", R"({"DummyBaseGameController": null, "ChallengerGame": {}})");
        AddNode("Popups", Substitute(R"({"name": "Win", "components": {{0}, "ActionScriptMultiple": {"scripts": ["."]},
            "PopupWin_Custom1": {"levelBinds": ["."], "rewardToClaim": ".", "delayToClaim": 1}},
            "children": [{"name": "View", "components": {"RewardView": {}}}]})",
                                     binding));
        Boot();
        // The controller is there to be found only after Boot, so its rewards are set here, before
        // a change picks them. Index 0 holds 10 gold and 5 diamonds.
        Find<ChallengerGame>()->setting.challengerRewards = {{{{Quantity::Gold, 10}, {Quantity::Diamond, 5}}}};
        return *Find<IndexBindingScriptGetRewardsBase>();
    }

    static void Double() { Find<BaseActionScript>("Win")->StartAction(); }
    static int ShownAmount() { return Find<RewardView>()->Product().amount; }
};

// One view serves two rewards, so the 5 diamonds have none, yet they are doubled and claimed as 10
// a round. OnChanged goes back to the plain rewards, which is why the second round starts at 10
// again. The doubled amount reaches the view once frames have run.
TEST_F(RewardKinds, MultiplyingDoesNotCompoundAndRewardsWithoutAViewAreClaimedToo) {
    auto& binding = BootWith(R"("IndexBindingScriptGetRewards": {"rewardViews": ["View"]})");
    for (int round = 1; round <= 2; ++round) {
        binding.OnChanged(0);
        Double();
        EXPECT_EQ(ShownAmount(), 10);
        RunFrames();
        EXPECT_EQ(ShownAmount(), 20);
        binding.Claim();
        EXPECT_EQ(PlayerData().gold.Value(), 20 * round);
        EXPECT_EQ(PlayerData().gem.Value(), 10 * round);
    }

    // Index 1 lies past the single set of rewards, which hides the view and leaves no products.
    binding.OnChanged(1);
    EXPECT_FALSE(NodeNamed("View")->ActiveSelf());
    EXPECT_TRUE(binding.Rewards().products.empty());
}

TEST_F(RewardKinds, AMultiplicationCountsUpUntilANewValueComes) {
    auto& binding = BootWith(R"("IndexBindingScriptProductUpdate": {"rewardViews": ["View"], "tweenTime": [true, 1]})");
    binding.OnChangedTypeValue(3, 100);
    EXPECT_EQ(Find<RewardView>()->Product(), Product(Quantity::Gold, 100, 3));
    // Doubling 100 over the one second of tweenTime passes about 150 halfway and has stopped at
    // 200 after 1.1 seconds.
    Double();
    RunSeconds(0.5f);
    EXPECT_NEAR(ShownAmount(), 150, 3);
    RunSeconds(0.6f);
    EXPECT_EQ(ShownAmount(), 200);

    Double();
    RunSeconds(0.5f);
    // A new value must end the running count, or the count would overwrite the 7 during the second
    // that follows.
    binding.OnChanged(7);
    RunSeconds(1);
    EXPECT_EQ(ShownAmount(), 7);
}

TEST_F(RewardKinds, TheWinPopupClaimsForAFirstPlayOnly) {
    BootWith(R"("IndexBindingScriptGetRewards": {})");
    // The claim waits one second for delayToClaim, so each pass runs 1.1. With timesPlay 0 the 10
    // gold come in; with 1 the total stays at 10.
    for (const int timesPlay : {0, 1}) {
        Find<PopupWin_CustomBase>()->SetData(timesPlay, 0, 0, {});
        RunSeconds(1.1f);
        EXPECT_EQ(PlayerData().gold.Value(), 10);
    }
}

}  // namespace

namespace Timelines {
namespace {

// Builds a step for a timeline instead of pushing at once, so the value is handed over as text
// with the method's name.
Action Push(int value) { return Call("OnChanged", std::to_string(value)); }

/// A binding, and children "A" at [1, 1] and "B" with further components.
std::string Staged(std::string_view kind, std::string_view fields, std::string_view onB = "") {
    // Doubled braces come out single. The result is the inside of a node without its own braces,
    // and an empty onB leaves B with no components.
    return fmt::format(R"("components": {{"{}": {{{}}}}},
        "children": [{{"name": "A", "position": [1, 1]}}, {{"name": "B", "components": {{{}}}}}])",
                       kind, fields, onB);
}

// Growth is even over one second, so after the revoke delay of 0.5 B stands at half size at 1. The
// later change from 1 to 2 does not replay it, and B is full at 3.
constexpr std::string_view kGrows =
    R"("RxAnimator": {"scaleIn": {"active": true, "value": [0, 0, 0], "time": 1, "ease": "Linear"}})";

Action XOf(std::string node, float x, float tolerance = 0.001f) { return Shows(X, x, tolerance, std::move(node)); }

}  // namespace

// Steps that share a time depend on their written order. A has x 1, so the adjusted UI position is
// 1 + 2 = 3. The camera maps 2 to 6 onto 4.5 to 8.5: 3 gives 4.5 + 1 / 4 * 4 = 5.5, and 9 stops at
// 8.5. Distribute goes from three places to one, moving A to 5 and leaving B at 2. In RemapActive
// the null keeps its place, so B waits for 4.
TIMELINES(
    PlacementKinds,
    {"AnchorPosKeepsItsPlaceForAMissingEntry",
     Staged("IndexBindingScriptAnchorPos", R"("rectTransform": "A", "onAnchorPos": [[4, 0], [8, 0]])"),
     {{0, Push(1)}, {0, Push(2)}, {0, XOf("A", 8)}}},
    {"RectTransformPositions",
     Staged("IndexBindingRectTransformPositions", R"("target": "A", "anchorPositions": [[4, 0]])"),
     {{0, Push(0)}, {0, XOf("A", 4)}}},
    {"PositionHasADefault",
     Staged("IndexBindingPosition", R"("target": "A", "positions": [[4, 0, 0]], "positionDefault": [9, 0, 0])"),
     {{0, Push(0)}, {0, XOf("A", 4)}, {0, Push(1)}, {0, XOf("A", 9)}}},
    {"SetPosFromUiHidesWithoutATarget",
     Staged("IndexBindingSetPosFromUI", R"("targets": ["A"], "adjust": [2, 0, 0])"),
     {{0, Push(1)}, {0, IsActive(false)}, {0, Push(0)}, {0, IsActive(true)}, {0, Shows(X, 3)}}},
    {"DistributePlacesAsManyAsItsSettingHas",
     Staged("IndexBindingDistribute",
            R"("targets": ["A", "B"], "settings": [[[5, 0, 0]], [[-2, 0, 0], [2, 0, 0], [4, 0, 0]]])"),
     {{0, Push(1)}, {0, Push(0)}, {0, XOf("A", 5)}, {0, XOf("B", 2)}}},
    {"SizeDelta", Staged("IndexBindingSizeDelta", R"("sizes": [[30, 40]])"), {{0, Push(0)}, {0, Shows(Height, 40)}}},
    {"RectChange",
     Staged("IndexBindingRectChange",
            R"("rectTransform": "A", "rectCopies": [{"anchorPosition": [6, 0], "size": [30, 40]}])"),
     {{0, Push(0)}, {0, XOf("A", 6)}, {0, Shows(Width, 30, 0, "A")}}},
    {"CameraSizeIsClampedToItsRange",
     Staged("IndexBindingCameraSizeRemap", R"("cam": "B", "remap": [2, 6], "remapValue": [4.5, 8.5])",
            R"("Camera": {})"),
     {{0, Push(3)},
      {0, Holds("orthographicSize", "5.5", "B")},
      {0, Push(9)},
      {0, Holds("orthographicSize", "8.5", "B")}}},
    {"PresetIsNeverNegative",
     Staged("IndexBindingPreset", R"("presetSettingViews": ["B"], "addValue": -2)", R"("PlainPresets": {})"),
     {{0, Push(5)}, {0, Holds("currentIndex", "3", "B")}, {0, Push(1)}, {0, Holds("currentIndex", "0", "B")}}},
    {"RemapActiveShowsTheFirstSoMany",
     Staged("IndexBindingRemapActive", R"("corresponds": ["A", null, "B"], "remapAdd": 1)"),
     {{0, Push(3)}, {0, IsActive(true, "A")}, {0, IsActive(false, "B")}, {0, Push(4)}, {0, IsActive(true, "B")}}},
    {"SetActiveList",
     Staged("IndexBindingSetActiveList",
            R"("items": [{"target": "A", "activeValue": 2}, {"targets": ["B"], "activeValue": 2, "reverse": true}])"),
     {{0, Push(2)}, {0, IsActive(true, "A")}, {0, IsActive(false, "B")}, {0, Push(3)}, {0, IsActive(false, "A")}}},
    {"SimpleSetActive",
     Staged("IndexBindingSimpleSetActive", R"("activeValue": 2, "reverse": true)"),
     {{0, Push(2)}, {0, IsActive(false)}, {0, Push(0)}, {0, IsActive(true)}}});

// A paging size of 1080 puts page 2 at -2160, and pushing it again adds no sound. Hiding returns
// the page to 0; page 1 then jumps to -1080 silently, so pages 2 and 3 account for both sounds.
// The marker covers 10 in a second, hides for delayAfterOut and sets off again at about 2, until a
// new value ends the loop. Progress starts at 0.1 of 100, and 7 takes the last entry, 75. The two
// timelines that count sounds carry a closing true.
TIMELINES(MotionKinds,
          {"PagingSlidesOncePerPageAndJumpsWhileHidden",
           Staged("IndexBindingScriptPaging", R"("rectTransform": "B", "size": [true, 1080], "soundOnChanged": 1)"),
           {{0, Push(2)},
            {0.1f, XOf("B", -1058, 20)},
            {0.5f, XOf("B", -2160)},
            {0.5f, Push(2)},
            {0.5f, Sounded(1)},
            {1, Push(3)},
            {1.1f, SetActive(false)},
            {2, XOf("B", 0)},
            {2, Push(1)},
            {2, XOf("B", -1080)},
            {2, Sounded(2)}},
           true},
          {"AMarkerTravelsLoopsAndIsReplacedByTheNextValue",
           Staged("IndexBindingObservableMove",
                  R"("target": "A", "startPos": [[0, 0, 0], [50, 0, 0]], "toPos": [[10, 0, 0], [50, 0, 0]],
            "curve": "linear", "active": true, "delayAfterOut": 1, "loop": true)"),
           {{0, Push(0)},
            {0.5f, XOf("A", 5, 0.4f)},
            {1.5f, IsActive(false, "A")},
            {2.55f, XOf("A", 5, 1)},
            {2.6f, Push(1)},
            {2.9f, XOf("A", 50)},
            {3, Push(-1)},
            {3, IsActive(false)},
            {6, IsActive(false, "A")}}},
          {"AMarkerStandsStillInAPause",
           Staged("IndexBindingObservableMove", R"("startPos": [[0, 0, 0]], "toPos": [[10, 0, 0]], "curve": "linear")"),
           {{0, Push(0)}, {0.5f, Pause()}, {2, Shows(X, 5, 0.4f)}}},
          {"RevokeAnimPlaysWhenTheValueLeaves",
           Staged("IndexBindingScriptRevokeAnim",
                  R"("animators": ["B"], "condition": "ChangeToDifferentFromValue", "delay": 0.5)", kGrows),
           {{0, SetActive(true, "B")},
            {0, Push(0)},
            {0, Push(1)},
            {1, Shows(Scale, 0.5f, 0.05f, "B")},
            {2, Push(2)},
            {3, Shows(Scale, 1, 0, "B")},
            {3, Push(0)},
            {3, Push(1)},
            {3, SetActive(false, "B")},
            {4, IsActive(false, "B")}}},
          {"SetIndex",
           Staged("IndexBindingSetIndex", R"("animators": ["B"])", kGrows),
           {{0, Push(4)}, {0, Holds("index", "4", "B")}}},
          {"SetAnimatorIndex",
           Staged("IndexBindingSetAnimatorIndex", R"("anims": ["B"])", kGrows),
           {{0, Push(4)}, {0, Holds("index", "4", "B")}}},
          {"TurnOffAnimatorBelowItsCondition",
           Staged("IndexBindingTurnOffAnimator", R"("conditions": [[3, ["B"]]])", kGrows),
           {{0, Push(2)}, {0, Holds("turnOff", "true", "B")}, {0, Push(3)}, {0, Holds("turnOff", "false", "B")}}},
          {"TriggerAnimation",
           Staged("IndexBindingTriggerAnimation", R"("animator": "B", "items": [["go", 2]])",
                  R"("StateMachine": {"transitions": [["go", "gone"]],
                 "states": [["here"], ["gone", [{"target": "../A", "method": "SetActive", "argument": false}]]]})"),
           {{0, Push(1)}, {0.1f, IsActive(true, "A")}, {0.1f, Push(2)}, {0.2f, IsActive(false, "A")}}},
          {"ProgressStartsAtItsStartValueAndIsClamped",
           Staged("IndexBindingTweenProgressScript",
                  R"("progressScripts": ["B"], "startValue": 0.1, "values": [0, 0.5, 0.75])",
                  R"("ProgressScriptAnchorPos": {"rt": ".", "to": [100, 0]})"),
           {{0, XOf("B", 10)}, {0, Push(7)}, {0, XOf("B", 75)}}},
          {"PlaySoundWaitsForItsDelay",
           Staged("IndexBindingPlaySound", R"("sounds": [0, 1], "delay": 0.5)"),
           {{0, Push(0)}, {0, Push(1)}, {0.4f, Sounded(0)}, {0.6f, Sounded(1)}},
           true},
          {"EachStartOfABehaviourRunsUntilItIsHidden",
           Staged("LateStep", ""),
           {{0, Call("StartAction")},
            {0, Call("StartAction")},
            {0.5f, Call("StartAction")},
            {1.2f, SetActive(false)},
            {2, Shows(X, 2)}}});

}  // namespace Timelines
}  // namespace Orvik
