/*
 * Drives the developer panels that edit live values: the test dialog for quests, achievements and
 * daily state, the preference editors, and the stepper for a float property. Most tests load
 * controls and panel from one JSON tree, where paths tie the panel's fields to the controls. Input
 * then goes through those controls as a user's would: set a text, click, and compare the stored
 * value. The daily reset and the clearing of counters are static calls and need no dialog in the
 * scene.
 */
#include "animation/channels/fraction_animators.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "devtools/panels/test_dialog.h"
#include "devtools/panels/value_editors.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using PanelsTest = FrameworkTest;

// The doubled braces stand for single ones after one pass of fmt::format. The result enters the
// dialog's JSON as an argument, so its braces are not read a second time. Amount and Apply are
// prefixed with the drop-down's name so that each control can be found by a unique name.
constexpr char kDropDown[] = R"({{"name": "{0}", "components": {{"Dropdown": {{}}}},
    "children": [{{"name": "{0}Amount", "components": {{"InputField": {{}}}}}},
                 {{"name": "{0}Apply", "components": {{"Button": {{}}}}}}]}})";

TEST_F(PanelsTest, TheTestDialogFillsQuestsAndAchievementsByTheirKeys) {
    Boot();
    // Names and values are parallel lists: the drop-down shows the names, and the chosen position
    // picks the key. "Pour" is choice 1 and therefore key 9.
    Load(fmt::format(R"({{"name": "Dialog", "components": {{"DialogTest": {{
        "questDropDown": {{"dropDown": "Quest", "inputField": "Quest/QuestAmount", "button": "Quest/QuestApply"}},
        "achievementDropDown": {{"dropDown": "Goal", "inputField": "Goal/GoalAmount", "button": "Goal/GoalApply"}},
        "questNames": ["Win", "Pour"], "questValues": [4, 9],
        "achievementNames": ["Stars"], "achievementValues": [6]}}}},
        "children": [{}, {}]}})",
                     fmt::format(fmt::runtime(kDropDown), "Quest"), fmt::format(fmt::runtime(kDropDown), "Goal")));
    RunFrames();
    int notified = 0;
    // Counts the notifications for All and ignores other kinds.
    SubjectController::NotifyEvent().Subscribe([&](NotifyEnum what) { notified += what == NotifyEnum::All; });
    EXPECT_THAT(Find<Dropdown>("Quest")->options, testing::ElementsAre("Win", "Pour"));

    // The choice and the amount must be in place before the click, which is when the dialog reads
    // them. The control names follow the kDropDown template.
    const auto apply = [](const char* dropDown, int choice, const char* amount) {
        Find<Dropdown>(dropDown)->SetValue(choice);
        Find<InputField>(std::string(dropDown) + "Amount")->SetText(amount);
        Find<Button>(std::string(dropDown) + "Apply")->Click();
    };
    apply("Quest", 1, "3");
    // Text that is no number must leave the 3 from the line before, not reset it to 0.
    apply("Quest", 1, "three");
    apply("Goal", 0, "2");
    EXPECT_EQ(DailyData().dailyQuestData[9], 3);
    // Applying a quest also fills the achievement of the same key, but not the other way round:
    // key 6 below reaches the achievements alone.
    EXPECT_EQ(PlayerData().achievementData[9], 3);
    EXPECT_EQ(DailyData().dailyQuestData[4], 0);
    EXPECT_EQ(PlayerData().achievementData[6], 2);
    EXPECT_EQ(DailyData().dailyQuestData[6], 0) << "an achievement is not a quest";
    EXPECT_GE(notified, 1);
}

TEST_F(PanelsTest, TheTestDialogStartsANewDayAndClearsTheCounters) {
    Boot();
    PlayerData().dailyGiftChecked = true;
    // The new day moves the gift progress on from 3 to 4, while the checked flags and the quest
    // counters are cleared.
    PlayerData().dailyGiftProgress = 3;
    DailyData().dailyGiftChecked = true;
    DailyData().dailyQuestData.Add(2, 5);
    DialogTest::TestNewDay();
    EXPECT_FALSE(PlayerData().dailyGiftChecked);
    EXPECT_EQ(PlayerData().dailyGiftProgress, 4);
    EXPECT_FALSE(DailyData().dailyGiftChecked);
    EXPECT_EQ(DailyData().dailyQuestData[2], 0);

    // The new day above cleared both flags, so they are set again to give ClearData something to
    // undo.
    PlayerData().dailyGiftChecked = true;
    DailyData().dailyGiftChecked = true;
    PlayerData().gem.Set(7);
    PlayerData().bestScore.Set(70);
    PlayerData().GetCustomProperty(1).Set(5);
    // Gold is the counterexample: ClearData resets gems, best score and custom properties but
    // leaves these 9.
    PlayerData().gold.Set(9);
    DialogTest::ClearData();
    EXPECT_FALSE(PlayerData().dailyGiftChecked);
    EXPECT_FALSE(DailyData().dailyGiftChecked);
    EXPECT_EQ(PlayerData().gem.Value(), 0);
    EXPECT_EQ(PlayerData().bestScore.Value(), 0);
    EXPECT_EQ(PlayerData().GetCustomProperty(1).Value(), 0);
    EXPECT_EQ(PlayerData().gold.Value(), 9);
}

TEST_F(PanelsTest, ThePreferenceEditorsLoadAndStoreWhatIsTyped) {
    // Both values are stored before the editors load, because the device field shows its
    // preference from the start, without a click.
    Preferences::SetInt("EpochDayAdd", 3);
    Preferences::SetString("test_device_id", "ABC");
    Load(R"([{"name": "Key", "components": {"InputField": {}}}, {"name": "Value", "components": {"InputField": {}}},
        {"name": "Load", "components": {"Button": {}}}, {"name": "Save", "components": {"Button": {}}},
        {"name": "Editor", "components": {"UIPlayerPrefsEditor": {"key": "/Key", "value": "/Value", "load": "/Load",
            "save": "/Save"}}},
        {"name": "Device", "components": {"InputField": {}, "Button": {}, "SetPlayerPref": {"input": ".",
            "button": "."}}}])");
    RunFrames();
    InputField& key = *Find<InputField>("Key");
    InputField& value = *Find<InputField>("Value");
    // The JSON names no key, so this text is the editor's own starting value.
    EXPECT_EQ(key.Text(), "EpochDayAdd");
    Find<Button>("Load")->Click();
    EXPECT_EQ(value.Text(), "3");

    // The cases run in order on the same preferences: "twelve" follows 12 under one key and must
    // leave it alone. An empty text under a new key must not create that key.
    const struct {
        const char* key;
        const char* typed;
        std::optional<int> stored;
    } cases[] = {{"level_rate_us", "12", 12}, {"level_rate_us", "twelve", 12}, {"fresh", "-4", -4}, {"none", "", {}}};
    for (const auto& [name, typed, stored] : cases) {
        key.SetText(name);
        value.SetText(typed);
        Find<Button>("Save")->Click();
        // Has separates a missing key from a stored 0, which GetInt alone might not.
        EXPECT_EQ(Preferences::Has(name) ? std::optional(Preferences::GetInt(name)) : std::nullopt, stored) << typed;
    }
    // Loading a key that does not exist shows 0 and does not leave the old text standing.
    key.SetText("absent");
    Find<Button>("Load")->Click();
    EXPECT_EQ(value.Text(), "0");

    InputField& device = *Find<InputField>("Device");
    EXPECT_EQ(device.Text(), "ABC");
    device.SetText("DEF");
    Find<Button>("Device")->Click();
    EXPECT_EQ(Preferences::GetString("test_device_id"), "DEF");
}

TEST_F(PanelsTest, TheFloatEditorStepsTheViewsValue) {
    Boot();
    // The view path names the node and, after the colon, the component; propertyName then picks
    // the value on it that the buttons change.
    Load(R"([{"name": "Pulse", "components": {"RxAnimatorPopFloatBinding": {}}},
        {"name": "Text", "components": {"Label": {}}}, {"name": "Desc", "components": {"Label": {}}},
        {"name": "Add", "components": {"Button": {}}}, {"name": "Minus", "components": {"Button": {}}},
        {"name": "Editor", "components": {"FloatPropertyUiEditor": {"dataEnum": "View", "view": "/Pulse:RxAnimatorPopFloatBinding",
            "propertyName": "property", "text": "/Text", "desc": "/Desc", "addButton": "/Add", "minusButton": "/Minus",
            "delta": 0.25, "label": "speed"}}}])");
    RunFrames();
    Reactive<float>& property = Find<RxAnimatorPopFloatBinding>()->property;
    EXPECT_EQ(Find<Label>("Desc")->text, "speed(0.25)");
    // Three steps up and one down from 0 give 0.75 - 0.25 = 0.5. Multiples of 0.25 are exact in a
    // float, so comparing for equality is sound.
    for (const char* button : {"Add", "Add", "Add", "Minus"}) Find<Button>(button)->Click();
    EXPECT_EQ(property.Value(), 0.5f);
    EXPECT_EQ(Find<Label>("Text")->text, "0.5");
    // A value set directly may be negative; it is neither held at 0 nor rounded to a step.
    Find<FloatPropertyUiEditor>()->SetValue(-1.5f);
    EXPECT_EQ(Find<Label>("Text")->text, "-1.5");
}

}  // namespace
}  // namespace Orvik
