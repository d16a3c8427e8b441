/*
 * Connects reactive values to bindings through scene data and checks which values arrive, and
 * when. The values live in the player data, the session data, the root view or a view's own
 * property; a change there travels through a source to probes, labels or shown nodes. Other tests
 * go the opposite way, with buttons and writers storing into that data. Pushed and Toggled empty
 * the probe they read, so where a test calls them decides which pushes the next check sees.
 */
#include "binding/actions/property_change_scripts.h"
#include "binding/probes.h"
#include "binding/sources/binding_reactive_properties.h"
#include "binding/sources/index_property_source_retriever.h"
#include "binding/sources/property_writers.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PropertySourcesTest = ProbeTest;

// A view that owns a bindable number, which sources select by the property name "stock". Init
// pushes the loaded value to the property's own bindings, and Register is where that happens.
class StockView : public BaseFrameworkView {
public:
    IntBindingReactiveProperty stock;

protected:
    void Register() override { stock.Init(); }

    // Listing the field here lets scene data fill it, and lets a source find it by name.
    ENGINE_TYPE(StockView, BaseFrameworkView, (stock))
};

ENGINE_REGISTER(StockView);

TEST_F(PropertySourcesTest, ALabelFollowsTheSaveDataWhileHiddenUntilItsSourceIsDestroyed) {
    const auto node = Load(R"({"name": "A", "components": {"Label": {}, "IndexBindingTextChange": {"textMesh": "."},
        "IndexPropertySourceRetriever": {"dataEnum": "Gold", "bindings": ["."]}}})");
    const auto label = node->GetComponent<Label>();
    // Gold has not changed yet, so this "0" comes from the push made while loading.
    EXPECT_EQ(label->text, "0");
    node->SetActive(false);
    PlayerData().gold.Set(25);
    EXPECT_EQ(label->text, "25");

    // Only the source goes, not the label, which therefore keeps its last text, 25, when gold
    // moves on to 30. The frames let the destruction take effect first.
    Find<IndexPropertySourceRetriever>("A")->DestroyComponent();
    RunFrames();
    PlayerData().gold.Set(30);
    EXPECT_EQ(label->text, "25");
}

TEST_F(PropertySourcesTest, TheBindTimeDecidesWhenAValueIsPushed) {
    // Each number counts the pushes since the step before. AlwaysSubscribe expects 2 while
    // loading, 1 for the changed gold, 1 for the universal events and 0 for Resume.
    // OnUniversalEvent expects none even for its own event, and "disable" silences a source
    // whatever its flags say.
    const struct {
        const char* settings;
        int atCreation, atChange, atUniversalEvent, atMilestone;
    } cases[] = {{R"("bind": "AlwaysSubscribe")", 2, 1, 1, 0},
                 {R"("bind": "OnEnable")", 1, 0, 0, 0},
                 {R"("bind": "OnUniversalEvent")", 0, 0, 0, 0},
                 {R"("bind": "OnGameMainEvents")", 0, 0, 0, 1},
                 {R"("bind": "AlwaysSubscribe|OnGameMainEvents", "disable": true)", 0, 0, 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.settings);
        const auto node =
            Load(Substitute(R"({"name": "A", "components": {"IndexProbe": {}, "IndexPropertySourceRetriever":
            {{0}, "bindings": ["."], "bindInUniversalEvents": [7], "gameMainEvents": ["Resume"]}}})",
                            expected.settings));
        EXPECT_EQ(Count(Pushed()), expected.atCreation);
        // Gold carries over from row to row, so a fixed number would stop being a change after the
        // first one.
        PlayerData().gold.Set(PlayerData().gold.Value() + 1);
        EXPECT_EQ(Count(Pushed()), expected.atChange);
        // The source lists 7 but not 6, so the pair may cause one push at most.
        for (const int key : {6, 7}) SubjectController::UniversalEvent().Publish(key);
        EXPECT_EQ(Count(Pushed()), expected.atUniversalEvent);
        SubjectController::OnGameMainEvent().Publish(GameMainEvent::Resume);
        EXPECT_EQ(Count(Pushed()), expected.atMilestone);
        // The probe is looked up without a name, so the old node must be gone before the next row
        // loads.
        node->Destroy();
        RunFrames();
    }
}

TEST_F(PropertySourcesTest, ANegativeValueIsNeitherOnNorOff) {
    // The null in "whenOn" must be skipped without losing the node after it.
    Load(R"({"name": "A", "components": {"IndexPropertySourceRetrieverMultiple": {"models": [{"dataEnum": "PlayMode",
            "bind": {"toggleBindings": ["On"], "toggleOnEnableBindings": ["Off"], "whenOn": [null, "On"], "whenOff": ["Off"]}}]}},
        "children": [{"name": "On", "components": {"ToggleProbe": {}}}, {"name": "Off", "components": {"ToggleProbe": {}}}]})");
    EXPECT_TRUE(Shown("Off") && !Shown("On"));
    // At -1 both nodes are hidden, but the toggles still get a value: the one in "toggleBindings"
    // ends on true, the one in "toggleOnEnableBindings" on false.
    BaseFrameworkView::SessionData().playMode.Set(-1);
    EXPECT_FALSE(Shown("Off") || Shown("On"));
    EXPECT_TRUE(Toggled("On").back());
    EXPECT_FALSE(Toggled("Off").back());
}

TEST_F(PropertySourcesTest, TwoClonesOfATemplateDoNotAffectEachOther) {
    const auto original = Load(R"({"name": "A", "components": {"IndexProbe": {}, "ToggleProbe": {},
        "StockView": {"stock": {"value": 3, "toggles": ["."]}},
        "IndexPropertySourceRetriever": {"dataEnum": "View", "view": ":StockView", "propertyName": "stock", "bindings": ["."]}}})");
    const Ref<Node> first = Instantiate(original);
    const Ref<Node> second = Instantiate(original);
    // Only the first clone changes. Had the "." and ":StockView" references of a clone still
    // pointed into the template, the 0 would show up elsewhere or not reach the first clone's
    // probes.
    first->GetComponent<StockView>()->stock.Set(0);
    for (const auto& [node, stock] : {std::pair{first, 0}, {second, 3}, {original, 3}}) {
        EXPECT_EQ(node->GetComponent<IndexProbe>()->seen.back(), stock);
        EXPECT_EQ(node->GetComponent<ToggleProbe>()->CurrentValue(), stock > 0);
    }
}

TEST_F(PropertySourcesTest, AValueThatCarriesItsBindingsShowsEveryValue) {
    // "compare" rules the shown nodes but not the toggles. With 2 the toggle is true although "On"
    // is hidden; with -1 the toggle is false and "On" is shown.
    Load(R"({"name": "A", "components": {"IndexProbe": {}, "ToggleProbe": {}, "StockView": {"stock": {"value": 2,
            "toggles": ["."], "bindings": ["."], "compare": "EqualMinusOne", "actives": ["On"], "inactives": ["Off"]}}},
        "children": [{"name": "On"}, {"name": "Off"}]})");
    EXPECT_THAT(Pushed(), ElementsAre(2));
    EXPECT_THAT(Toggled(), ElementsAre(true));
    EXPECT_TRUE(!Shown("On") && Shown("Off"));
    Find<StockView>()->stock.Set(-1);
    EXPECT_THAT(Pushed(), ElementsAre(-1));
    EXPECT_THAT(Toggled(), ElementsAre(false));
    EXPECT_TRUE(Shown("On") && !Shown("Off"));

    BoolBindingReactiveProperty flag(true);
    // The targets are set before Init, because Init already pushes the starting value. That is why
    // each list below begins with true or 1, ahead of the change to false.
    flag.SetBindings({Find<ToggleProbe>()});
    flag.iBindings = {Find<IndexProbe>()};
    flag.inactives = {NodeNamed("On")};
    std::vector<bool> told;
    flag.Init([&told](bool value) { told.push_back(value); });
    flag.Set(false);
    EXPECT_THAT(Toggled(), ElementsAre(true, false));
    EXPECT_THAT(Pushed(), ElementsAre(1, 0));
    EXPECT_THAT(told, ElementsAre(true, false));
    EXPECT_TRUE(Shown("On"));

    FloatBindingReactiveProperty progress;
    // With no bindings and no callback there is nothing to follow, so Init hands back an inactive
    // subscription.
    EXPECT_FALSE(progress.Init().IsActive());
}

TEST_F(PropertySourcesTest, ASourceOutlivesTheViewThatItSelected) {
    const auto node = Load(R"({"name": "A", "components": {"IndexProbe": {}, "StockView": {"stock": {"value": 3}},
        "IndexPropertySourceRetriever": {"dataEnum": "View", "view": ":StockView", "propertyName": "stock", "bindings": ["."]}}})");
    Find<StockView>()->DestroyComponent();
    RunFrames();
    // Drops what was noted so far, so the 3 below can only come from showing the node again. The
    // source must still reach the property although its view is gone.
    Pushed();
    ShowAgain(node);
    EXPECT_THAT(Pushed(), ElementsAre(3));
}

TEST_F(PropertySourcesTest, TabsFollowASessionSlotBothWays) {
    Load(R"({"name": "Tabs", "components": {"IndexPropertySourceRetriever": {"dataEnum": "CustomSessionDataProperty",
            "customPropertyEnum": 2, "changeScripts": ["First", "Second", "Switch"]}},
        "children": [
            {"name": "First", "components": {"ToggleProbe": {}, "IndexPropertyChangeScript": {"toggles": ["."]}}},
            {"name": "Second", "components": {"ToggleProbe": {}, "Button": {},
                                              "IndexPropertyChangeScript": {"value": 5, "btn": ".", "toggles": ["."]}}},
            {"name": "Switch", "components": {"Button": {}, "IndexPropertyChangeScript_Toggle": {"btn": "."}}}]})");
    // The same slot that the scene data names as 2. "First" has no value of its own and stands for
    // 0, "Second" stands for 5, so the slot's path 0, 5, 0 gives true, false, true for one and the
    // reverse for the other.
    Reactive<int>& slot = BaseFrameworkView::SessionData().GetCustomProperty(2);
    Find<Button>("Second")->Click();
    EXPECT_EQ(slot.Value(), 5);
    slot.Set(0);
    EXPECT_THAT(Toggled("First"), ElementsAre(true, false, true));
    EXPECT_THAT(Toggled("Second"), ElementsAre(false, true, false));

    slot.Set(5);
    // The switch counts 5 as on: the first click gives 0, the second 1.
    Find<IndexPropertyChangeScriptBase>("Switch")->SetProperty(slot);
    for (const int after : {0, 1}) {
        Find<Button>("Switch")->Click();
        EXPECT_EQ(slot.Value(), after);
    }
}

TEST_F(PropertySourcesTest, APlayerDataTextJumpsWhenShownAndCountsToLaterValues) {
    // Set before loading, so the label has to show 120 at once instead of counting up from zero.
    PlayerData().gold.Set(120);
    const auto node = Load(R"({"name": "A", "components": {"Label": {},
        "TweenDisplayText": {"text": ".", "toStringFormat": ""}, "PlayerDataText": {"tweenText": ".", "tween": true}}})");
    const auto label = node->GetComponent<Label>();
    EXPECT_EQ(label->text, "120");
    PlayerData().gold.Set(150);
    // No frame has run since the change, so the count cannot have arrived; one second is enough
    // for it to finish.
    EXPECT_NE(label->text, "150");
    RunSeconds(1);
    EXPECT_EQ(label->text, "150");

    // While hidden the text does not follow gold. Showing the node jumps straight to 7, with no
    // frames run in between.
    node->SetActive(false);
    PlayerData().gold.Set(7);
    EXPECT_EQ(label->text, "150");
    node->SetActive(true);
    EXPECT_EQ(label->text, "7");
}

TEST_F(PropertySourcesTest, WritersStoreTheirValues) {
    // Three writes with different numbers tell the triggers apart: 4 on enabling, 9 on Invoke and
    // 1 on disabling.
    const auto node = Load(R"({"name": "A", "components": {"IndexProbe": {}, "IndexPropertyChangeActionScriptOnChanged":
        {"dataEnum": "Gem", "value": 9, "startOnEnable": [4, true], "startOnDisable": [1, true], "bindingScripts": ["."]}}})");
    EXPECT_THAT(Pushed(), ElementsAre(4));
    Find<IndexPropertyChangeActionScript>()->Invoke();
    EXPECT_EQ(PlayerData().gem.Value(), 9);
    node->SetActive(false);
    EXPECT_EQ(PlayerData().gem.Value(), 1);

    // A setter keeps the property that it first resolved. GameState throws and leaves nothing
    // behind, Gem is then resolved, and the later switch to Gold has no effect, so the 3 still
    // lands in gem.
    IndexPropertySourceSetter setter;
    setter.dataEnum = DataEnum::GameState;
    EXPECT_THROW(setter.SetValue(), std::out_of_range);
    setter.dataEnum = DataEnum::Gem;
    setter.SetValue(2);
    setter.dataEnum = DataEnum::Gold;
    setter.SetValue(3);
    EXPECT_EQ(PlayerData().gem.Value(), 3);
}

TEST_F(PropertySourcesTest, SourcesByNameLogAndSkipWhatIsMissing) {
    // "luck" does not exist and "pauseMoving" is not a fitting property. Each is logged once, and
    // the "medal" entry after the missing one must still be bound.
    Load(R"({"name": "A", "components": {"IndexProbe": {}, "ToggleProbe": {},
        "IndexPropertySourceRetrieverMultipleLegacy": {"dataEnum": "PlayerDataByName", "bindings": [["luck", ["."]], ["medal", ["."]]]},
        "IndexBindingSourceRootView": {"propertyName": "pauseMoving", "scripts": ["."]},
        "ToggleBindingSourceRootView": {"propertyName": "testEnable", "scripts": ["."]}}})");
    PlayerData().medal.Set(6);
    // This toggle is on at exactly 1: the starting value gives false, 1 gives true and 2 gives
    // false again.
    for (const int value : {1, 2}) RootView::testEnable().Set(value);
    EXPECT_THAT(Pushed(), ElementsAre(0, 6));
    EXPECT_THAT(Toggled(), ElementsAre(false, true, false));
    EXPECT_EQ(Log::CountOf("not found luck"), 1);
    EXPECT_EQ(Log::CountOf("Error : pauseMoving is not a Property"), 1);
}

TEST_F(PropertySourcesTest, AnArraySourceMatchesPairsWithAWildcard) {
    // Here -999 matches any first number, so only the second has to be 3.
    Load(R"({"name": "A", "components": {"ToggleProbe": {}, "ArrayIntPropertySourceRetrieverSimple":
        {"model": {"dataEnum": "CustomPlayerArrayIntProperty"}, "binds": [{"value": -999, "value2": 3, "toggle": "."}]}}})");
    Toggled();
    ArrayIntReactiveProperty& slot = PlayerData().GetCustomArrayIntProperty(0);
    // An array with a single number has no second one to compare, so nothing is pushed. The pairs
    // 7, 3 and 0, 3 then match, and 7, 4 does not.
    slot.Set(ArrayInt({3}));
    EXPECT_THAT(Toggled(), IsEmpty());
    for (const std::vector<int>& pair : {std::vector{7, 3}, {0, 3}, {7, 4}}) slot.Set(ArrayInt(pair));
    EXPECT_THAT(Toggled(), ElementsAre(true, true, false));
}

}  // namespace
}  // namespace Orvik
