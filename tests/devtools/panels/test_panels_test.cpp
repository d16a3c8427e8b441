/*
 * Runs test panels in a booted framework, with taps and passing time in place of direct calls
 * where possible. The fixture prepares the nodes, a remote default and a stored coin count, then
 * boots, and each test begins from that screen. The last test instead makes its buttons by hand,
 * to give them functions they do not know.
 */
#include "core/saves/reactive_player_data.h"
#include "devtools/buttons/built_in_test_buttons.h"
#include "devtools/buttons/progress_tools.h"
#include "devtools/panels/services_test_panel.h"
#include "devtools/panels/value_editors.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/base_game_controller.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class TestPanelsTest : public FrameworkTest {
protected:
    // The coins and the remote default are set before Boot so that the panel finds them when it
    // starts. Back sits 400 away from Delete, so the two areas of 200 by 200 do not overlap.
    void SetUp() override {
        AddNode("Ui", R"([
            {"name": "Panel", "components": {"ServicesTestPanel": {"textCoin": "Coins", "btnDeleteAllPref": "Delete"}},
             "children": [{"name": "Coins", "components": {"Label": {}}},
                          {"name": "Delete", "size": [200, 200], "components": {"Image": {}, "Button": {}}}]},
            {"name": "Back", "position": [0, 400], "size": [200, 200],
             "components": {"Image": {}, "Button": {}, "PlayLevelButton": {"add": -5}}},
            {"name": "Remote", "components": {"Label": {}, "TextRemoteConfig": {"key": "interstitial_time_gap"}}}])");
        SetRemoteDefault("interstitial_time_gap", "45");
        Preferences::SetInt("coin", 300);
        Boot();
    }
    static std::string Coins() { return NodeNamed("Coins")->GetComponent<Label>()->text; }
};

TEST_F(TestPanelsTest, DeletingThePreferencesLeavesTheCoinsShownUntilTheNextReward) {
    EXPECT_EQ(Coins(), "300");
    Tap("Delete");
    EXPECT_FALSE(Preferences::Has("coin"));
    // Deleting does not refresh the label. The reward of 100 is then added to the missing value,
    // taken as 0, so 100 appears and not 400.
    EXPECT_EQ(Coins(), "300");
    Find<ServicesTestPanel>()->GetReward();
    EXPECT_EQ(Coins(), "100");
}

TEST_F(TestPanelsTest, ALevelButtonNeverGoesBelowTheFirstLevel) {
    PlayerData().currentLevel.Set(2);
    Tap("Back");
    // 2 - 5 would be -3; the button stops at 0.
    EXPECT_EQ(PlayerData().CurrentLevel(), 0);
}

TEST_F(TestPanelsTest, ARemoteValueShowsOnlyAfterThreeSeconds) {
    const Ref<Label> label = NodeNamed("Remote")->GetComponent<Label>();
    // The two waits end at 2.9 and 3.1 seconds, on either side of the delay.
    RunSeconds(2.9f);
    EXPECT_EQ(label->text, "");
    RunSeconds(0.2f);
    EXPECT_EQ(label->text, "interstitial_time_gap= 45");
}

TEST_F(TestPanelsTest, AnUnknownTestFunctionIsAnErrorAndTheNameSaysWhichItIs) {
    BuiltInButtonTest& button = *Make<BuiltInButtonTest>();
    button.Enum = BuiltInFunctionTest::DeleteAllDataQuit;
    EXPECT_EQ(button.GetName(), "btn_DeleteAllDataQuit");
    // This number is cast straight into the type and has no function behind it, so the click must
    // raise an error instead of doing nothing.
    button.Enum = static_cast<BuiltInFunctionTest>(1);
    EXPECT_THROW(button.OnClick(), std::out_of_range);
    BuiltInButtonTestSdk& sdk = *Make<BuiltInButtonTestSdk>();
    sdk.Enum = static_cast<BuiltInFunctionTestSdk>(2);
    EXPECT_THROW(sdk.OnClick(), std::out_of_range);
}

}  // namespace
}  // namespace Orvik
