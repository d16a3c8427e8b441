/*
 * Covers the ways into the test tools: a burst of taps, a popup that wants a sequence of
 * characters, a button that toggles the panel, and the stored switch for the log. The burst ties
 * several of these together, since it shows the tools, stores the log switch, opens the popup and
 * raises the shared test flag. The log state is global and the preferences outlast a single case,
 * so the tests set them explicitly where they matter.
 */
#include "devtools/entry/test_mode.h"

#include "core/kernel/root_view.h"
#include "devtools/entry/test_popups.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "support/framework/framework_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

using TestModeTest = FrameworkTest;

TEST_F(TestModeTest, OnlyABurstOfEnoughTapsOpensTheTools) {
    AddNode("Ui", R"([
        {"name": "Entry", "size": [200, 200], "components": {"Image": {}, "Button": {},
            "ClickStreamShowButton": {"shows": ["#Tools"], "showPopupTest": true}}},
        {"name": "Tools", "components": {"TestEnableBinding": {}}}])");
    AddNode("Popups", R"({"name": "Test", "components": {"PopupTest": {"password": [1]}}})");
    Boot();
    const Ref<PopupTest> popup = Find<PopupTest>();
    EXPECT_FALSE(NodeNamed("Tools")->ActiveSelf());

    const struct {
        const char* name;
        std::vector<float> pauses;  // before each tap but the first
        // A case has one tap more than it has pauses. The second makes five taps, but 2.1 seconds
        // split them into three and two. The third takes 7.6 seconds in all and still opens, so
        // the limit holds between neighbouring taps and not for the whole burst.
        bool opens;
    } cases[] = {{"four quick taps", {0.5f, 0.5f, 0.5f}, false},
                 {"a pause that ends the burst", {0.5f, 0.5f, 2.1f, 0.5f}, false},
                 {"five taps under the limit apart", {1.9f, 1.9f, 1.9f, 1.9f}, true}};
    // The cases share one scene and nothing closes the tools again, so the case that opens them
    // has to come last.
    for (const auto& [name, pauses, opens] : cases) {
        Tap("Entry");
        for (const float pause : pauses) {
            RunSeconds(pause);
            Tap("Entry");
        }
        // Lets the burst run out; otherwise the four taps of the first case would be completed by
        // the first tap of the next.
        RunSeconds(2.1f);
        EXPECT_EQ(NodeNamed("Tools")->ActiveSelf(), opens) << name;
        EXPECT_EQ(Preferences::GetInt(kLogEnabledKey), opens ? 1 : 0) << name;
        EXPECT_EQ(popup->IsShowing(), opens) << name;
        EXPECT_EQ(RootView::testEnable().Value(), opens ? 1 : 0) << name;
    }
}

TEST_F(TestModeTest, TheTestPopupOpensOnlyToItsWholeSequence) {
    AddNode("Popups", R"({"name": "Test",
        "components": {"PopupTest": {"password": [1, 2, 3], "activeWhenFill": "Tools", "activeWhenNotFill": "Keys"}},
        "children": [{"name": "Tools"}, {"name": "Keys"}]})");
    Boot();
    PopupTest& popup = *Find<PopupTest>();
    popup.Show();
    RunFrames();
    const auto open = [] { return NodeNamed("Tools")->ActiveSelf() && !NodeNamed("Keys")->ActiveSelf(); };
    EXPECT_FALSE(open());

    // The sequence 1, 2, 3 does occur here with other characters in between, so a popup that
    // merely skipped wrong ones would open.
    for (const int character : {1, 2, 1, 3, 2, 3}) popup.AddCharacter(character);
    EXPECT_FALSE(open()) << "a wrong character starts the sequence anew";
    for (const int character : {1, 2}) popup.AddCharacter(character);
    EXPECT_FALSE(open());
    popup.AddCharacter(3);
    EXPECT_TRUE(open());
    popup.AddCharacter(7);
    EXPECT_TRUE(open()) << "once given it holds";
}

TEST_F(TestModeTest, TheStoredSwitchDecidesTheLogAtEachStart) {
    const struct {
        std::optional<int> stored;
        bool logEnable;
        bool enabled;
    } cases[] = {{std::nullopt, false, false}, {std::nullopt, true, true}, {1, false, true}, {0, true, false}};
    for (const auto& [stored, logEnable, enabled] : cases) {
        if (stored)
            Preferences::SetInt(kLogEnabledKey, *stored);
        else
            Preferences::Delete(kLogEnabledKey);
        // Starts from the opposite state, so the expected one can come only from loading the
        // script.
        Log::SetEnabled(!enabled);
        Load(fmt::format(R"({{"components": {{"DisableLogScript": {{"logEnable": {}}}}}}})", logEnable));
        EXPECT_EQ(Log::IsEnabled(), enabled) << stored.value_or(-1) << " " << logEnable;
    }
    // The switch is global, so logging is turned on again for whatever runs next.
    Log::SetEnabled(true);
}

TEST_F(TestModeTest, TheTestPopupButtonFindsAndTogglesThePopup) {
    // The panel starts inactive, so the button has to find it in that state; each click then flips
    // it.
    Load(R"([{"name": "Panel", "active": false, "components": {"TestPopup": {}}},
             {"name": "Show", "components": {"Button": {}, "ShowTestPopupButton": {}}}])");
    RunFrames();
    Button& show = *Find<Button>("Show");
    show.Click();
    EXPECT_TRUE(NodeNamed("Panel")->ActiveSelf());
    show.Click();
    EXPECT_FALSE(NodeNamed("Panel")->ActiveSelf());
}

}  // namespace
}  // namespace Orvik
