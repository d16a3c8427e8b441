/*
 * Checks scripts that supply values to others: numbers from saves, settings, views and shared
 * slots, conditions that answer yes or no, and parameters chosen by such conditions. The sources
 * are filled first, then a node with the script is loaded and asked for its items. Settings and
 * remote defaults need a restart before they count, while saves and shared data can be changed at
 * any time and are seen on the next read. Several cases also fix what a missing name, key or
 * position gives: a marker value, a zero or an exception.
 */
#include "binding/probes.h"
#include "binding/values/boolean_retrievers.h"
#include "binding/values/int_retrievers.h"
#include "binding/values/parameter_scripts.h"
#include "binding/values/product_retrievers.h"
#include "binding/values/valid_scripts.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using ValueRetrieversTest = ProbeTest;

// The separate adjust replaces the one paired with the key and is not added to it: 100 with [7, 2]
// gives 102, and with adjust 5 it gives 105, not 107. Reading the level as a list leaves the
// adjustment out, so the same item is 4 as a value and 3 as a list.
TEST_F(ValueRetrieversTest, AnItemReadsItsPlaceAndTakesOneOfItsTwoAdjustments) {
    BaseFrameworkView::SharedData()[7] = 100;
    PlayerData().currentLevel.Set(3);
    Load(
        R"({"name": "A", "components": {"IntValueRetrieverDummy": {"values": [6, 3, 10, 0, 0]}, "IntValueRetriever": {"items": [
        {"dataEnum": "FrameworkSharedData", "keyAndAdjust": [7, 2]},
        {"dataEnum": "FrameworkSharedData", "keyAndAdjust": [7, 2], "adjust": 5},
        {"dataEnum": "CurrentLevel", "adjust": 1},
        {"dataEnum": "GameSetting", "propertyName": "autoStartWhenLevelBelow"}]}}})");
    const auto retriever = Find<IntValueRetriever>();
    EXPECT_THAT(retriever->Values(), ElementsAre(102, 105, 4, 10));
    EXPECT_THAT(retriever->GetArrayInt(2), ElementsAre(3));
    EXPECT_THROW(retriever->Item(4), std::out_of_range);
    // The amount of the product is the third of the five values.
    EXPECT_EQ(Find<IntValueRetrieverDummy>()->Product().amount, 10);
}

// Members are found by their name at run time, so a wrong name is no compile error. It gives the
// lowest int, or an empty list when a list is asked for, and a log entry. The count is checked
// right after the first failed lookup, before the later one for the same item.
TEST_F(ValueRetrieversTest, MembersAreReadByNameFromTheViewTheControllerTheRootAndTheSettings) {
    SetGameSetting(R"({"sharedSetting": [4, 8, 15], "existEvents": [2, 3]})");
    // The settings above are picked up with this restart, and the controller and session values
    // are set after it.
    Reboot();
    BaseFrameworkView::BaseGameController().musicOnGameEnd = 6;
    BaseFrameworkView::SessionData().GetCustomProperty(2).Set(12);
    Load(R"([{"name": "Source", "components": {"IntValueRetrieverDummy": {"values": [5, 6]},
        "BooleanValueRetrieverCompareLevelRemote": {"levelValid": 9}}},
        {"name": "A", "components": {"IntValueRetriever": {"items": [
            {"dataEnum": "View", "view": "/Source:BooleanValueRetrieverCompareLevelRemote", "propertyName": "levelValid"},
            {"dataEnum": "View", "view": "/Source:IntValueRetrieverDummy", "propertyName": "values"},
            {"dataEnum": "GameController", "propertyName": "musicOnGameEnd", "adjust": 1},
            {"dataEnum": "RootView", "propertyName": "nothing"},
            {"dataEnum": "GameSetting", "propertyName": "existEvents"},
            {"dataEnum": "GameSettingSharedData", "keyAndAdjust": [2, 1]}]},
        "IntValueRetrieverSessionData": {"keys": [2, 3]}}}])");
    const auto retriever = Find<IntValueRetriever>();
    EXPECT_EQ(retriever->Item(0), 9);
    EXPECT_EQ(retriever->Item(2), 7);
    EXPECT_EQ(retriever->Item(3), std::numeric_limits<int>::min());
    EXPECT_EQ(Log::CountOf("not foundnothing in"), 1);
    // The key is a position in sharedSetting: position 2 holds 15, and the adjustment 1 makes it
    // 16. Read as a list, the same item gives all three numbers without the adjustment.
    EXPECT_EQ(retriever->Item(5), 16);
    EXPECT_THAT(retriever->GetArrayInt(1), ElementsAre(5, 6));
    EXPECT_THAT(retriever->GetArrayInt(4), ElementsAre(2, 3));
    EXPECT_THAT(retriever->GetArrayInt(5), ElementsAre(4, 8, 15));
    EXPECT_THAT(retriever->GetArrayInt(3), testing::IsEmpty());
    EXPECT_THROW(retriever->GetArrayInt(0), CastError) << "a number is no list";
    // Slot 2 was set to 12, and slot 3, which was never set, reads as 0.
    EXPECT_THAT(Find<IntValueRetrieverSessionData>()->Values(), ElementsAre(12, 0));

    // Three numbers end at position 2, so 3 is past the end and throws instead of giving a marker.
    retriever->items[5].keyAndAdjust.value = 3;
    EXPECT_THROW(retriever->Item(5), std::out_of_range);
}

// The key entry carries an adjustment of 1 and a stand-by value of 20. While loading, the stand-by
// value does not count and 100 + 1 is pushed. After the switch to DummyAll, enabling the node
// again pushes 20 + 1. Both pushes are read together, so the order matters too.
TEST_F(ValueRetrieversTest, SharedDataIsShownOnEnableUnlessAStandByValueReplacesIt) {
    BaseFrameworkView::SharedData()[7] = 100;
    const auto node = Load(R"({"name": "A", "components": {"IndexProbe": {}, "IntValueRetrieverSharedData":
        {"dummy": "DummyOnEditorOnly", "keys": [[7, 1, true, 20]], "updateOnEnables": [["."]]}}})");
    Find<IntValueRetrieverSharedData>()->dummy = IntValueRetrieverSharedData::Dummy::DummyAll;
    ShowAgain(node);
    EXPECT_THAT(Pushed(), ElementsAre(101, 21));
}

// Values follow the order in which the keys are written, not their size, so keys 3 and 1 give 9
// and then 4. The shared product script has no keys in its data and reads slots 1 to 5. Positions
// count keys, so with two keys position 2 is already outside.
TEST_F(ValueRetrieversTest, SessionAndSharedProductSlotsAreReadInTheOrderOfTheirKeys) {
    BaseFrameworkView::SessionData().GetCustomProperty(3).Set(9);
    BaseFrameworkView::SessionData().GetCustomProperty(1).Set(4);
    for (const int key : {1, 2, 3, 4, 5}) BaseFrameworkView::SharedData()[key] = key * 10;
    Load(R"({"name": "A",
        "components": {"IntValueRetrieverSessionData": {"keys": [3, 1]}, "IntValueRetrieverSharedProductData": {}}})");
    const auto session = Find<IntValueRetrieverSessionData>();
    EXPECT_THAT(session->Values(), ElementsAre(9, 4));
    EXPECT_THAT(Find<IntValueRetrieverSharedProductData>()->Values(), ElementsAre(10, 20, 30, 40, 50));
    EXPECT_THROW(session->Item(2), std::out_of_range);
}

// An increment is the start plus the index times the step: 0.5 + 1 * 0.25 is 0.75. A negative
// index gives 0 without using the formula. Energy of 1 makes the second condition hold and
// switches to [10, 20], hence 30. The running countdown then makes the first condition hold as
// well, and being earlier in the list it wins with [1, 2], hence 3.
TEST_F(ValueRetrieversTest, TheFirstConditionThatHoldsChoosesTheParameters) {
    PlayerData().energy.Set(0);
    Load(R"({"name": "A", "components": {"ValidScriptCountDownInRange": {}, "ValidScriptUnlimitedLife": {},
        "ParameterScriptFloat": {"paramType": "Increment", "parameters": [0.5, 0.25, 1], "conditions": [
            [":ValidScriptCountDownInRange", [1, 2]], [":ValidScriptUnlimitedLife", [10, 20]]]}}})");
    const auto script = Find<ParameterScriptFloat>();
    EXPECT_EQ(script->GetValue(1), 0.75f);
    EXPECT_EQ(script->GetValue(-1), 0);
    PlayerData().energy.Set(1);
    EXPECT_EQ(script->GetValue(1), 30);
    PlayerData().AddCustomTimeTickFromNow(1, 60, false);
    EXPECT_EQ(script->GetValue(1), 3);
}

// Level 10 meets the remote value of 10 because the comparison includes equality, and 9 does not.
// Setting levelValid to 11 turns the same level down, although the remote value has not changed.
TEST_F(ValueRetrieversTest, TheLevelIsComparedWithARemoteValue) {
    SetRemoteDefault("gate", "10");
    Reboot();
    Load(R"({"name": "A", "components":
        {"BooleanValueRetrieverCompareLevelRemote": {"keyString": "gate", "mathEquality": "GreaterOrEqual"}}})");
    const auto gate = Find<BooleanValueRetrieverCompareLevelRemote>();
    PlayerData().currentLevel.Set(9);
    EXPECT_FALSE(gate->Valid());
    PlayerData().currentLevel.Set(10);
    EXPECT_TRUE(gate->Valid());
    gate->levelValid = 11;
    EXPECT_FALSE(gate->Valid());
}

// The screen is shown before the node is loaded, because the script compares and reports as it is
// enabled. Naming another screen afterwards changes the answer on the next call.
TEST_F(ValueRetrieversTest, TheCurrentScreenIsNamedInAnyLetterCase) {
    StartServices();
    BaseFrameworkView::ScreenRoot().ShowScreen("PlayScreen", false);
    Load(R"({"name": "A", "components": {"ToggleProbe": {},
        "ValidScriptCurrentScreen": {"screenName": "playSCREEN", "togglesOnEnable": ["."], "whenOn": ["On"], "whenOff": ["Off"]}},
        "children": [{"name": "On", "active": false}, {"name": "Off"}]})");
    EXPECT_THAT(Toggled(), ElementsAre(true));
    EXPECT_TRUE(Shown("On") && !Shown("Off"));
    Find<ValidScriptCurrentScreen>()->screenName = "HomeScreen";
    EXPECT_FALSE(Find<ValidScriptCurrentScreen>()->IsValid());
}

// Even a product built with no data counts as present. Only Clear empties the slot.
TEST_F(ValueRetrieversTest, ASharedObjectSlotKeepsAProductUntilItIsCleared) {
    const auto slot = Make<ProductValueRetrieverSharedObject>();
    slot->SetProduct(Product());
    EXPECT_TRUE(slot->Product());
    slot->Clear();
    EXPECT_FALSE(slot->Product());
}

}  // namespace
}  // namespace Orvik
