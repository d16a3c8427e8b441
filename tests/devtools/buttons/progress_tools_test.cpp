/*
 * Clicks the developer buttons that move through levels, force a new day, delete data and run
 * built-in functions, then looks at the state they leave. Buttons are built from JSON and clicked
 * through their Button component, so the wiring between the two is covered as well. Effects are
 * read from the player data, the session data, the preferences or the event journal, depending on
 * the function.
 */
#include "devtools/buttons/progress_tools.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "core/utilities/sdk_extensions.h"
#include "devtools/buttons/built_in_test_buttons.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "platform/local/event_journal.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using ProgressToolsTest = FrameworkTest;

TEST_F(ProgressToolsTest, PlayLevelStartsTheTypedOrTheNextLevelAndNeverOneBelowTheFirst) {
    Boot();
    const struct {
        const char* typed;  // null: the button has no field
        int add;
        int level;
    } cases[] = {{nullptr, 1, 3}, {"7", 0, 7}, {"-3", 0, 0}, {"seven", 0, 2}, {"", 4, 2}};
    for (const auto& [typed, add, level] : cases) {
        // Each click changes the level, so every case has to start from 2 again.
        PlayerData().currentLevel.Set(2);
        // The path "." points the button at the InputField on its own node. It needs quotes to be
        // a JSON string, while null must stay bare.
        const Ref<Node> node = Load(fmt::format(R"({{"components": {{"Button": {{}}, "InputField": {{}},
            "PlayLevelButton": {{"add": {}, "inputField": {}}}}}}})",
                                                add, typed ? "\".\"" : "null"));
        if (typed) node->GetComponent<InputField>()->SetText(typed);
        node->GetComponent<Button>()->Click();
        EXPECT_EQ(PlayerData().CurrentLevel(), level) << (typed ? typed : "no field") << " " << add;
        node->Destroy();
    }
}

TEST_F(ProgressToolsTest, TheDayAndDataButtonsDoNoMoreThanTheySay) {
    Boot();
    PlayerData().gold.Set(30);
    PlayerData().Save();
    // This sits in the preferences and the gold in the save file, so the checks can tell which of
    // the two stores was deleted.
    Preferences::SetInt("kept", 1);
    const Ref<Node> node = Load(R"([{"name": "NewDay", "components": {"Button": {}, "NewDayTestButton": {}}},
        {"name": "Delete", "components": {"Button": {}, "DeleteDataButton": {}}}])");
    RunFrames();
    Find<Button>("NewDay")->Click();
    EXPECT_TRUE(ReactivePlayerDailyData::ForceNewDay());
    Find<Button>("Delete")->Click();
    EXPECT_FALSE(Preferences::Has("kept"));
    // Deleting also takes back the new day that the first button forced.
    EXPECT_FALSE(ReactivePlayerDailyData::ForceNewDay());
    RunFrames();
    Reboot();
    EXPECT_EQ(PlayerData().gold.Value(), 30) << "the save files stay";
}

class BuiltInButtonTestTest : public FrameworkTest {
protected:
    // Builds a button for one function, clicks it and destroys the node again, so whatever a test
    // checks afterwards must live outside the button. The function goes into the JSON as its
    // number, and the name check confirms that it was read back as the same function.
    void Click(BuiltInFunctionTest function, int value = 0, int value2 = 0) {
        const Ref<Node> node = Load(fmt::format(R"({{"components": {{"Button": {{}},
            "BuiltInButtonTest": {{"Enum": {}, "value": {}, "value2": {}}}}}}})",
                                                static_cast<int>(function), value, value2));
        EXPECT_EQ(node->GetComponent<BuiltInButtonTest>()->GetName(), "btn_" + EnumName(function));
        node->GetComponent<Button>()->Click();
        node->Destroy();
    }
};

TEST_F(BuiltInButtonTestTest, SessionValuesAndTheTestDeviceAreSetAndTakenBack) {
    Boot();
    using enum BuiltInFunctionTest;
    // The first number is the key and the second the amount, so two clicks on key 3 add up to 4 +
    // 5 = 9.
    Click(AddSessionDataValue, 3, 4);
    Click(AddSessionDataValue, 3, 5);
    EXPECT_EQ(BaseFrameworkView::SessionData().GetCustomProperty(3).Value(), 9);

    const std::string id = VostrelExtenstions::GetAdmobTestDeviceID();
    ASSERT_FALSE(id.empty());
    // A value of 1 stores the device's identifier in upper case; 0 removes the key itself instead
    // of storing an empty text.
    Click(SetTestDevice, 1);
    EXPECT_EQ(Preferences::GetString("test_device_id"), ToUpper(id));
    Click(SetTestDevice, 0);
    EXPECT_FALSE(Preferences::Has("test_device_id"));
}

TEST_F(BuiltInButtonTestTest, TheServicesButtonLogsALevelStartOfItsOwn) {
    Boot();
    StartServices();
    const Ref<Node> node =
        Load(R"({"components": {"Button": {}, "BuiltInButtonTestSdk": {"Enum": "LogStartLevel1000"}}})");
    RunFrames();
    node->GetComponent<Button>()->Click();
    RunFrames();
    using Platform::EventJournal;
    // Contains lets other level starts stand beside this one, and level 1000 marks the button's
    // own. The level is matched with its quotes, as it is sent as text.
    EXPECT_THAT(EventJournal::Current().ParametersOf(EventJournal::Channel::analytics, "level_start"),
                testing::Contains(testing::HasSubstr(R"("level":"1000")")));
}

}  // namespace
}  // namespace Orvik
