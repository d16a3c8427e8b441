#include "devtools/entry/test_mode.h"

#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

/// A hidden area that shows `Shown` and notes the engine log's switch, and nothing else.
class TestModeTest : public FrameworkTest {
protected:
    void SetUp() override {
        AddNode("Ui", R"({"name": "Area", "size": [400, 400],
            "components": {"Image": {}, "Button": {}, "ClickStreamShowButton": {"shows": ["Shown"]}},
            "children": [{"name": "Shown"}]})");
        Boot();
    }
};

TEST_F(TestModeTest, TheAreaIsInvisibleAndAnswersOnlyABurstOfFiveTaps) {
    EXPECT_EQ(NodeNamed("Area")->GetComponent<Image>()->color, Color::Clear);
    EXPECT_FALSE(NodeNamed("Shown")->ActiveSelf());
    EXPECT_EQ(Log::CountOf("clickStream"), 1);

    struct Case {
        std::string_view name;
        /// The pause after each tap, in real seconds.
        std::vector<float> pauses;
        bool opens;
    };
    const std::vector<Case> cases{
        {"four quick taps", {0.2f, 0.2f, 0.2f, 0.2f}, false},
        {"a burst broken by a long pause", {0.2f, 0.2f, 2.1f, 0.2f, 0.2f, 0.2f}, false},
        {"five taps with pauses under two seconds", {1.9f, 1.9f, 1.9f, 1.9f, 0.1f}, true},
    };
    for (const Case& tapping : cases) {
        SCOPED_TRACE(tapping.name);
        for (const float pause : tapping.pauses) {
            Tap("Area");
            RunSeconds(pause);
        }
        RunSeconds(2.1f);
        EXPECT_EQ(NodeNamed("Shown")->ActiveSelf(), tapping.opens);
        EXPECT_EQ(Preferences::GetInt(kLogEnabledKey), tapping.opens ? 1 : 0);
    }
    EXPECT_EQ(Log::CountOf("DoubleClick Detected! Count:5"), 1);
}

TEST_F(TestModeTest, TheEngineLogIsOnAsTheStoredSwitchSays) {
    struct Case {
        std::optional<int> stored;
        bool logEnable;
        bool on;
    };
    for (const Case& start :
         {Case{{}, true, true}, Case{{}, false, false}, Case{0, true, false}, Case{1, false, true}}) {
        if (start.stored) Preferences::SetInt(kLogEnabledKey, *start.stored);
        if (!start.stored) Preferences::Delete(kLogEnabledKey);
        Load(fmt::format(R"({{"name": "Switch", "components": {{"DisableLogScript": {{"logEnable": {}}}}}}})",
                         start.logEnable));
        EXPECT_EQ(Log::IsEnabled(), start.on) << start.stored.value_or(-1) << " " << start.logEnable;
        Log::SetEnabled(true);
    }
}

TEST_F(TestModeTest, TestOnlyObjectsShowOnlyInTestMode) {
    const Ref<Node> marked = Load(R"({"name": "Marked", "components": {"TestEnableBinding": {}}})");
    RunFrames();
    EXPECT_FALSE(marked->ActiveSelf());
    RootView::testEnable().Set(1);
    EXPECT_TRUE(marked->ActiveSelf());
    RootView::testEnable().Set(0);
    EXPECT_FALSE(marked->ActiveSelf());
}

}  // namespace
}  // namespace Orvik
