#include "animation/counters/tween_display_script.h"
#include "binding/actions/kinds/progress_actions.h"
#include "binding/actions/kinds/relay_actions.h"
#include "binding/probes.h"
#include "core/pools/effect_view.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "economy/rewards/reward_view.h"
#include "engine/render/renderers/line_renderers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/dummy_base_game_controller.h"
#include "support/engine/vector_matchers.h"
#include "support/framework/timeline_test.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

class BuiltInActionLog : public DummyBaseGameController {
public:
    std::vector<int> keys;

    void HandlerBuiltInAction(int key) override { keys.push_back(key); }

    ENGINE_TYPE(BuiltInActionLog, DummyBaseGameController, ())
};

class AlwaysReady : public BasePopupDependency {
    void OnShow() override {}
    bool ReadyToShow() override { return true; }

    ENGINE_TYPE(AlwaysReady, BasePopupDependency, ())
};

ENGINE_REGISTER(BuiltInActionLog, AlwaysReady);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Tries one action at a time, on a node whose children are probes and targets.
class ActionKinds : public ProbeTest {
protected:
    /// Longer than the guard against showing a popup twice.
    static constexpr float kSettle = 1.1f;

    void SetUp() override {}

    BaseBaseActionScript& Given(std::string_view kind, std::string_view fields, std::string_view input = "") {
        if (stage_) stage_->Destroy();
        RunFrames();
        stage_ = Load(fmt::format(R"({{"name": "It", "position": [5, 6], "components": {{"{}": {{{}}},
            "IntValueRetrieverDummy": {{"values": [{}]}}, "IndexProbe": {{}}, "ToggleProbe": {{}}}}, "children": [
            {{"name": "A", "position": [1, 1], "components": {{"ActionProbe": {{}}}}}},
            {{"name": "B", "components": {{"ActionProbe": {{}}}}}},
            {{"name": "View", "components": {{"RewardView": {{}}, "Image": {{}}, "Label": {{}}, "TrailRenderer": {{}},
                "BindingToStringTextChange": {{"text": "."}}, "TweenDisplayText": {{}},
                "Button": {{"onClick": [{{"target": "../A:ActionProbe", "method": "DoAction"}}]}},
                "GameRootButton": {{"disable": true, "actionBefore2": ["../B"]}}}}}}]}})",
                                  kind, fields, input));
        return *stage_->GetComponent<BaseBaseActionScript>();
    }

    void AddPopups(std::initializer_list<const char*> classes) {
        for (const char* name : classes) {
            AddNode("Popups", Substitute(R"({"name": "{0}", "components": {"{0}": {}}})", name));
        }
    }

    void BootWithEffects() {
        AddNode("Pools", R"({"name": "Spark", "active": false, "components": {"EffectView": {"destroyAfter": 0}}})");
        Configure("Pools", R"({"PoolManager": {"uiFxParent": "/Ui", "effectDescriptors": [[3, "Spark"]]}})");
        Boot();
    }

    static std::vector<Ref<EffectView>> EffectsIn(std::string_view node) {
        return NodeNamed(node)->GetComponentsInChildren<EffectView>();
    }

    static ScreenRoot& Host() { return BaseFrameworkView::ScreenRoot(); }
    static std::string TopPopup() {
        const Ref<BasePopup> top = Host().popupManager->GetCurrentPopup();
        return top ? top->GetNode().name : "none";
    }
    static int Gold() { return PlayerData().gold.Value(); }
    static int Shared(int slot) { return BaseFrameworkView::SharedData().at(slot); }

private:
    Ref<Node> stage_;
};

TEST_F(ActionKinds, AClaimIsSafeFromListsUnlessToldOtherwiseAndIsSavedInItsFrame) {
    Boot();
    const std::string quietGold = R"("rewardTypeFlag": 4, "defaultProduct": ["Gold", 30], "rewards": ["View"])";
    BaseBaseActionScript& safe = Given("ActionClaimProduct", quietGold);
    safe.StartAction();
    safe.StartAction(0);
    EXPECT_EQ(Gold(), 0);
    safe.StartAction(Product(Quantity::Gold, 5));
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(Find<RewardView>("View")->Product().amount, 5);

    Given("ActionClaimProduct", quietGold + R"(, "safe": false)").StartAction();
    EXPECT_EQ(Gold(), 35);
    RunFrames();
    Reboot();
    EXPECT_EQ(Gold(), 35);
}

TEST_F(ActionKinds, AClaimGoesToItsScriptOnlyWithTheFlagAndToThePopupWithoutOne) {
    AddPopups({"PopupShowReward"});
    Boot();
    const Product gold(Quantity::Gold, 5);
    Load(R"({"name": "Own", "components": {"ActionClaimProduct": {"rewardTypeFlag": 64, "customClaimScript": "."},
                                           "CustomClaimScript": {"delayToClaim": 0.5}}})");
    Find<BaseBaseActionScript>("Own")->StartAction(gold);
    RunSeconds(0.6f);
    EXPECT_EQ(TopPopup(), "none");
    EXPECT_EQ(Gold(), 5);

    Given("ActionClaimProduct", R"("rewardTypeFlag": 64)").StartAction(gold);
    EXPECT_EQ(TopPopup(), "PopupShowReward");
}

TEST_F(ActionKinds, ProductsAreAddedAfterTheDelayAndEquipmentIsClaimedAndPutOn) {
    Boot();
    Given("ActionScriptAddProduct",
          R"("products": [["Gold", 7], ["Diamond", 2]], "rewardBindings": "View", "delay": 1)")
        .StartAction();
    EXPECT_EQ(Find<RewardView>("View")->Product().amount, 7);
    RunSeconds(0.9f);
    EXPECT_EQ(Gold(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Gold(), 7);
    EXPECT_EQ(PlayerData().gem.Value(), 2);

    const auto item = [](int number) {
        return fmt::format("{}, 1, 1, {}, 0", static_cast<int>(Quantity::EquipData), number);
    };
    Given("ActionScriptClaimEquipProduct", R"("input": ".", "autoClaimOnEnable": true)", item(3));
    EXPECT_TRUE(PlayerData().equipData.at(1).CheckAvailable(3));
    Given("ActionScriptClaimEquipProduct", R"("input": ".", "equipButton": ["View"], "afterEquipActions": ["B"])",
          item(4))
        .StartAction();
    EXPECT_TRUE(PlayerData().equipData.at(1).CheckAvailable(4));
    Find<Button>("View")->Click();
    EXPECT_THAT(PlayerData().equipData.at(1).equipped, ElementsAre(4));
    EXPECT_EQ(Runs("B"), 1);
}

TEST_F(ActionKinds, EachRelayStartsWhatItShould) {
    const std::string handlers = R"("quantityHandler": [["Diamond", ["A"], ["A"]]], "defaultProductActions": ["B"])";
    const std::string window = R"("whenTrue": ["A"], "timeTickKey": )";
    const std::tuple<const char*, std::string, int, int> cases[] = {
        {"ActionHandlerProductQuantity", handlers + R"(, "defaultProduct": ["Diamond", 1])", 2, 0},
        {"ActionHandlerProductQuantity", handlers, 0, 1},
        {"ActionScriptCheckTimeTick", window + "1", 1, 0},
        {"ActionScriptCheckTimeTick", window + "2", 0, 0},
        {"ActionScriptCheckTimeTick", window + R"(1, "source": "DailyData")", 0, 0},
        {"ActionScriptPlayButton", R"("buttons2": ["View"])", 1, 0},
        {"ActionScriptPlayButton", R"("buttons": ["View"])", 0, 1},
        {"ActionScriptPellarEvent", R"("pellarEvent": [{"target": "B:ActionProbe", "method": "DoAction"}])", 0, 1},
        {"ActionScriptUpdateSharedData", R"("invokeAfterSet": ["A"])", 1, 0},
        {"ActionScriptSetIndexActionScript", R"("setIndexes": ["B"], "defaultValue": 8)", 0, 1}};
    Boot();
    PlayerData().AddCustomTimeTickFromNow(1, 60, false);
    for (const auto& [kind, fields, a, b] : cases) {
        SCOPED_TRACE(fields);
        Given(kind, fields).StartAction();
        EXPECT_EQ(Runs("A"), a);
        EXPECT_EQ(Runs("B"), b);
    }
    EXPECT_EQ(Find<ActionProbe>("B")->setIndex, 8);
}

TEST_F(ActionKinds, AProductIsShownFromTheDatabaseOrByTheFallback) {
    SetDatabase("ProductSpriteDatabase",
                R"({"sprites": [{"quantity": "Gold", "sprite": "ui/card", "text": "Coins"}]})");
    Boot();
    BaseBaseActionScript& action = Given("ActionScriptUpdateProductSprite", R"("images": ["View"], "texts": ["View"],
        "spriteWhenOutRange": "ui/panel", "textWhenOutRange": "Gift")");
    action.StartAction(Product(Quantity::Gold, 1));
    EXPECT_EQ(Find<Image>("View")->sprite.ToText(), "ui/card");
    EXPECT_EQ(Find<Label>("View")->text, "Coins");
    action.StartAction(Product(Quantity::Diamond, 1));
    EXPECT_EQ(Find<Image>("View")->sprite.ToText(), "ui/panel");
    EXPECT_EQ(Find<Label>("View")->text, "Gift");
}

TEST_F(ActionKinds, PopupsAreOpenedStackedAndClosed) {
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"ActionShowPopup", R"("popupEnum": "Setting")", "PopupSetting"},
        {"ActionShowPopup", R"("popupEnum": "Shop", "showPopupNext": true)", "PopupComingSoon"},
        {"ActionShowPopup", R"("popupEnum": -1)", "PopupSetting"},
        {"ActionShowPopupShopItem", R"("showNext": true)", "PopupShopItem"},
        {"ActionShowPopup", R"("popupEnum": -1)", "PopupSetting"}};
    AddPopups({"PopupSetting", "PopupComingSoon", "PopupShopItem"});
    Configure("PopupSetting", R"({"ActionScriptClosePopup": {"popup": "."}})");
    Boot();
    for (const auto& [kind, fields, top] : steps) {
        Given(kind, fields).StartAction();
        RunSeconds(kSettle);
        EXPECT_EQ(TopPopup(), top) << fields;
    }

    Given("ActionShowPopupShopItem", R"("popupLevel": 1)").StartAction();
    Find<BaseBaseActionScript>("PopupSetting")->StartAction();
    RunSeconds(kSettle);
    EXPECT_FALSE(Find<BasePopup>("PopupSetting")->IsShowing());
    EXPECT_EQ(TopPopup(), "PopupShopItem");
}

TEST_F(ActionKinds, TheMessageLeadsToTheShop) {
    AddPopups({"PopupShop"});
    AddNode(
        "Dialogs",
        R"({"name": "Message", "components": {"Label": {}, "DialogMessage": {"txtMessage": ".", "btnMessageOk": "Ok"}},
        "children": [{"name": "Ok", "components": {"Button": {}, "ButtonWithText": {"button": "."}}}]})");
    Boot();
    Given("ActionScriptShowDialogNavigateToShop", R"("message": "Out of gold")").StartAction();
    EXPECT_EQ(Find<Label>("Message")->text, "Out of gold");
    EXPECT_EQ(TopPopup(), "none");
    Find<Button>("Ok")->Click();
    EXPECT_EQ(TopPopup(), "PopupShop");
}

TEST_F(ActionKinds, TheScreenIsCheckedAgainOnlyIfItIsTheNamedOne) {
    AddPopups({"PopupDailyReward"});
    Configure("HomeScreen", R"({"HomeScreen": {"checkShowPopups": ["DailyReward"]}})");
    Configure("PopupDailyReward", R"({"PopupDailyReward": {"dependencies": ["."]}, "AlwaysReady": {}})");
    Boot();
    Host().ShowScreen("HomeScreen", false);
    Given("ActionBaseScreenCheckShow", R"("showOrders": ["PopupPack"], "screenName": "PlayScreen")").StartAction();
    EXPECT_EQ(TopPopup(), "none");
    Given("ActionBaseScreenCheckShow", R"("showOrders": ["Quest", "PopupPack"])").StartAction();
    EXPECT_EQ(TopPopup(), "PopupDailyReward");
}

TEST_F(ActionKinds, InputComesBackOnEachKindsClockEvenIfTheActionIsGone) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ActionScriptTurnOffRaycast", R"("turnOn": [false, 1])", false},
        {"ActionTurnRaycast", "", false},
        {"ActionScriptStopInputFor", "", true}};
    Boot();
    for (const auto& [kind, fields, realTime] : cases) {
        SCOPED_TRACE(kind);
        Time::SetScale(0);
        Given(kind, fields).StartAction();
        NodeNamed("It")->Destroy();
        RunSeconds(0.9f);
        EXPECT_FALSE(Host().IsEventSystemEnable());
        RunSeconds(0.2f);
        EXPECT_EQ(Host().IsEventSystemEnable(), realTime);
        Time::SetScale(1);
        RunSeconds(1.1f);
        EXPECT_TRUE(Host().IsEventSystemEnable());
    }

    Given("ActionScriptTurnOffRaycast", "").StartAction();
    RunSeconds(2);
    EXPECT_FALSE(Host().IsEventSystemEnable());
    Given("ActionScriptTurnOffRaycast", R"("turnOn": [true, 0])").StartAction();
    EXPECT_TRUE(Host().IsEventSystemEnable());
}

TEST_F(ActionKinds, RequestsReachTheGameAndTheServices) {
    Configure("Game", R"({"DummyBaseGameController": null, "BuiltInActionLog": {}})");
    Boot();
    Given("ActionScriptBuiltIn", R"("key": 4)").StartAction();
    EXPECT_THAT(Find<BuiltInActionLog>()->keys, ElementsAre(4));

    PlayerData().won = true;
    Given("ActionScriptCheckWon", "").StartAction();
    EXPECT_EQ(PlayerData().CurrentLevel(), 1);

    Given("AskATTrackingScript", "").StartAction();
    EXPECT_EQ(Log::CountOf("AskATTrackingScript"), 1);
}

TEST_F(ActionKinds, SharedSlotsAreWrittenAndThoseThatDoNotExistRaise) {
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"ActionScriptSetSharedData", R"("defaultSet": [[5, 1], [6, 2]], "change": 5)", 3, 2},
        {"ActionScriptUpdateSharedData", R"("setup": [[5, 10], [6, 11]])", 10, 11},
        {"ActionScriptUpdateSharedData", R"("setup": [[5, 10], [6, 11]], "input": ".")", 20, 21},
        {"ActionScriptUpdateSharedData", R"("setup": [[5, 10], [6, 11]], "type": "UpdateAction0ByIndex")", 3, 21}};
    Boot();
    for (const auto& [kind, fields, five, six] : cases) {
        Given(kind, fields, "20, 21").StartAction(3);
        EXPECT_EQ(std::pair(Shared(5), Shared(6)), std::pair(five, six)) << fields;
    }

    Given("ActionScriptHardUpdateArraySharedData", R"("setup": [[5, 2]])").StartAction(std::vector{7, 8, 9});
    EXPECT_EQ(Shared(5), 9);
    Given("ActionScriptUpdateSharedProductAmount", R"("key": 1, "toUpdate": ["Diamond", 1], "input": ".")", "20")
        .StartAction();
    EXPECT_EQ(BaseFrameworkView::SharedObjectProduct(1), Product(Quantity::Diamond, 20));
    EXPECT_THROW(Given("ActionScriptSetSharedData", R"("change": 100)").StartAction(1), std::out_of_range);
}

TEST_F(ActionKinds, IndexesReachTheirBindings) {
    Boot();
    BaseBaseActionScript& stepper =
        Given("ActionScriptInvokeIndexBindingScript", R"("scripts": ["."], "defaultOnStart": [1, true])");
    stepper.StartAction(4);
    Find<ActionScriptInvokeIndexBindingScript>()->OnChangedAdd(-1);
    stepper.GetNode().SetActive(false);
    EXPECT_THAT(Pushed(), ElementsAre(4, 3, 1));

    BaseFrameworkView::SessionData().GetCustomProperty(2).Set(9);
    Given("ActionScriptSessionUpdateIndexScript", R"("value": 2, "updates": ["."])").StartAction();
    EXPECT_THAT(Pushed(), ElementsAre(9));
}

TEST_F(ActionKinds, SeveralEffectsComeAnIntervalApartAtTheActionsPlace) {
    BootWithEffects();
    Given("ActionScriptRentFx", R"("effect": 3, "times": 3, "delay": 0.5)").StartAction();
    RunSeconds(0.55f);
    for (const int count : {0, 1, 2, 3, 3}) {
        EXPECT_THAT(EffectsIn("Ui"), SizeIs(count));
        RunSeconds(0.1f);
    }
    EXPECT_THAT(EffectsIn("Ui").at(0)->GetNode().Position(), IsAbout(Vec3(5, 6, 0)));
}

TEST_F(ActionKinds, AnEffectGoesUnderItsTargetOrFollowsIt) {
    BootWithEffects();
    Given("ActionScriptTransformRentFx", R"("target": "A", "setParent": true)").StartAction();
    EXPECT_THAT(EffectsIn("A"), IsEmpty());

    Given("ActionScriptTransformRentFx", R"("effect": [3, 0], "target": "A", "bindToHit": true)").StartAction(2);
    const Ref<EffectView> follower = Scenes::FindComponent<EffectView>(Inactive::Skip);
    EXPECT_EQ(follower->GetIndex(), 2);
    NodeNamed("A")->SetPosition({9, 9, 0});
    RunFrames(2);
    EXPECT_THAT(follower->GetNode().Position(), IsAbout(Vec3(9, 9, 0)));

    Given("ActionScriptTransformRentFx", R"("effect": [3, 0.5], "target": "A", "setParent": true, "offset": [2, 0, 0])")
        .StartAction();
    EXPECT_THAT(EffectsIn("A"), IsEmpty());
    RunSeconds(0.6f);
    EXPECT_THAT(EffectsIn("A").at(0)->GetNode().Position(), IsAbout(Vec3(8, 7, 0)));
}

TEST_F(ActionKinds, TrailsBelowAreCleared) {
    Boot();
    BaseBaseActionScript& action = Given("ActionScriptClearTrail", R"("allComponent": true)");
    RunFrames(2);
    ASSERT_GT(Find<TrailRenderer>()->PositionCount(), 0);
    action.StartAction();
    EXPECT_EQ(Find<TrailRenderer>()->PositionCount(), 0);
}

TEST_F(ActionKinds, CountersRunOnlyWhenThereIsSomethingToCount) {
    struct Case {
        const char* kind;
        const char* input;
        int target, from, to, finishes, afters;
    };
    const Case cases[] = {{"ActionScriptProgressUnlock", "0, 10, 4, 10", 10, 4, 10, 1, 1},
                          {"ActionScriptProgressUnlock", "5, 15, 6, 9", 10, 1, 4, 0, 1},
                          {"ActionScriptProgressUnlock", "0, 10, 10, 12", 10, 10, 10, 0, 0},
                          {"ActionScripTweenFromZero", "6", 6, 0, 6, 0, 1},
                          {"ActionScripTweenFromZero", "0", 1, 0, 0, 0, 0}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        BaseBaseActionScript& action =
            Given(c.kind, R"("input": ".", "tweenDisplayScript": "View", "ifValid": ["."], "actionAfterTween": ["B"])",
                  c.input);
        if (const auto unlock = Find<ActionScriptProgressUnlock>()) unlock->actionIfFinish = {Find<ActionProbe>("A")};
        const auto counter = Find<TweenDisplayScript>("View");
        action.Prepare();
        EXPECT_EQ(counter->TargetValue(), c.target);
        EXPECT_EQ(counter->displayValue, c.from);
        action.StartAction();
        RunSeconds(1);
        EXPECT_EQ(counter->displayValue, c.to);
        EXPECT_EQ(Runs("A"), c.finishes);
        EXPECT_EQ(Runs("B"), c.afters);
        EXPECT_THAT(Toggled(), ElementsAre(c.afters > 0));
    }
}

TEST_F(ActionKinds, AnimatorsArePosedAtEitherEndOfTheirIn) {
    Boot();
    const Ref<Node> node = Load(R"({"name": "It", "components": {"ActionScriptToggleRxResetSetAtIn": {"anims": ["."]},
        "RxAnimator": {"scaleIn": {"active": true, "value": [0.5, 0.5, 0.5]}}}})");
    node->GetComponent<BaseBaseActionScript>()->StartAction(false);
    EXPECT_EQ(node->LocalScale().x, 0.5f);
    node->GetComponent<BaseBaseActionScript>()->StartAction(true);
    EXPECT_EQ(node->LocalScale().x, 1);
}

}  // namespace

namespace Timelines {

TIMELINES(
    ActionKinds,
    {"SetActiveSwitchesItsTargetsAndThenItsActivator",
     R"("components": {"ActionScriptSetActive": {"targets": ["A", "B"], "activator": {"activeGo": [{"go": "B"}]}}},
        "children": [{"name": "A"}, {"name": "B"}])",
     {{0, Call("StartAction")}, {0, IsActive(false, "A")}, {0, IsActive(true, "B")}}},
    {"StartRxPlaysAnimatorsIn",
     R"("components": {"RxAnimator": {"scaleIn": {"active": true, "value": [0, 0, 0], "time": 1, "ease": "Linear"}},
                       "ActionScriptStartRx": {"moveIns": ["."]}})",
     {{0, Call("StartAction")}, {0.5f, Shows(Scale, 0.5f, 0.05f)}, {1.1f, Shows(Scale, 1)}}},
    {"AJumpArcsSpinsAndThenStartsItsList",
     R"("components": {"ActionScriptSetActive": {"targets": ["A"]},
          "ActionScriptSwayoJump": {"startOnEnable": true, "resetFrom": "Reset", "fromFrom": [2, 0, 0], "fromTo": [2, 0, 0],
            "targetFrom": [10, 0, 0], "targetTo": [10, 0, 0], "force": [4, 4], "duration": [1, 1], "rotate": true,
            "rotateFrom": [0, 0, 90], "rotateAfter": [0, 0, 90], "onFinishScript": [":ActionScriptSetActive"]}},
        "children": [{"name": "A"}])",
     {{0.5f, Shows(X, 6, 0.2f)},
      {0.5f, Shows(Y, 4, 0.1f)},
      {0.5f, Shows(Angle, 45, 2)},
      {0.5f, IsActive(true, "A")},
      {1.1f, Shows(X, 10)},
      {1.1f, IsActive(false, "A")}}},
    {"AJumpEndsWhenItIsHidden",
     R"("position": [1, 0], "components": {"ActionScriptSwayoJump": {"resetFrom": "Add", "fromFrom": [1, 0, 0],
          "fromTo": [1, 0, 0], "targetFrom": [10, 0, 0], "targetTo": [10, 0, 0], "duration": [1, 1]}})",
     {{0, Call("StartAction")}, {0.5f, SetActive(false)}, {1.5f, Shows(X, 6, 0.2f)}}},
    {"ProgressRunsUnscaledBetweenItsEndsInGameTime",
     R"("components": {"ProgressScriptAnchorPos": {"rt": ".", "to": [100, 0]},
                       "ActionScriptPlayProgress": {"fromTo": [0.2, 0.8], "progressScripts": ["."]}})",
     {{0, Call("StartAction")},
      {0, Shows(X, 20)},
      {0.25f, Shows(X, 25, 2)},
      {1.1f, Shows(X, 80)},
      {2, Call("StartAction")},
      {2.5f, Pause()},
      {4, Shows(X, 50, 2)}}},
    {"SoundsPlayByKeyOrClipEachAfterItsDelay",
     R"("components": {"ActionScriptPlaySounds": {"data": {"data": [{"key": 1}, {"clip": "coin", "delay": 0.5}]}}})",
     {{0, Call("StartAction")}, {0.4f, Sounded(1)}, {0.6f, Sounded(2)}},
     true});

}  // namespace Timelines
}  // namespace Orvik
