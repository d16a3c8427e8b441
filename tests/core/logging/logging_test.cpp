/*
 * Checks how logged lines reach an on-screen label by channel, and how enumeration values are
 * named when the enumeration is given as text. Static log calls feed the overlay, which a toggle
 * button filters without losing the lines it holds.
 */
#include "core/logging/enum_list.h"
#include "core/logging/ui_debug_log.h"
#include "devtools/testing_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using LoggingTest = WorldTest;

TEST_F(LoggingTest, TheOverlayShowsTheLatestLinesOfItsUnfilteredChannels) {
    UIDebugLog::Log("lost", LogType::Ads);
    // Logged before an overlay exists: the third argument keeps this line for later, while the one
    // above is not shown.
    UIDebugLog::Log("early", LogType::Ads, true);
    Load(R"({"name": "Log", "components": {"Label": {}, "UIDebugLog": {"txt": ".", "maxLog": 2,
                 "acceptedLogs": ["Ads"], "colors": ["#FF0000"], "filterToggle": ["Filter"]}},
             "children": [{"name": "Filter", "components": {"Button": {}}}]})");
    const std::string& text = Find<Label>()->text;
    const std::string tag = "<color=#FF0000>Ads</color>: ";

    UIDebugLog::Log("one", LogType::Ads);
    UIDebugLog::Log("elsewhere", LogType::Service);
    EXPECT_EQ(text, "early \n" + tag + "one");
    // A channel the overlay does not accept still reaches the ordinary log.
    EXPECT_EQ(Log::CountOf("Service:Vostrel elsewhere"), 1);

    // At level 1, Log0 is dropped and Log1 passes.
    TestingSettings::Current().DebugLevel = 1;
    UIDebugLog::Log0("silenced", LogType::Ads);
    UIDebugLog::Log1("two", LogType::Ads);
    Find<Button>()->Click();
    EXPECT_EQ(text, "");
    Find<Button>()->Click();
    // With maxLog at 2, "two" has pushed out "early"; the lines hidden by the first click are
    // back.
    EXPECT_EQ(text, tag + "one \n" + tag + "two");
}

TEST_F(LoggingTest, AnEnumerationIsFoundByItsName) {
    EXPECT_EQ(EnumList("NotifyEnum").GetName(999), "All");
    EXPECT_EQ(EnumList("NotifyEnum").GetName(998), "ErrNotFound");
    EXPECT_EQ(EnumList("Nothing").GetName(0), "ErrNotFound_Nothing");
    EXPECT_EQ(EnumList::GetName("Nothing", 0), "not found");
    EXPECT_FALSE(EnumList("UIDebugLog").Found);
    // A name given with a count of 3 yields numbered names without a registered enumeration.
    EXPECT_EQ(EnumList("Level", 3).GetName(2), "Level2");
}

}  // namespace
}  // namespace Orvik
