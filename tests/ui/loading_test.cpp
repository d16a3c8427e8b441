/*
 * Checks the way from an intro scene to the home screen, and the loading screen used inside the
 * main scene. The helper types stand in for a progress bar, a prompt and a service whose timing
 * the tests control. LaunchIntro loads a scene that in turn loads the saved main scene, and the
 * tests then wait with RunUntil for the stages they care about. Between arriving at home and the
 * end of the intro node both scenes coexist behind the black cover, and several checks depend on
 * acting in that interval.
 */
#include "engine/ui/graphics/image.h"
#include "sdk/consent/ask_script_base.h"
#include "shell_test.h"
#include "ui/loading/loading_screen.h"
#include "ui/progress/progress_script.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {

// Keeps every value it is given instead of drawing it, so a test can check the whole course of the
// progress and not just its end.
class RecordingBar : public ProgressScript {
public:
    std::vector<float> values;

    void Trigger(float value) override { values.push_back(value); }

    ENGINE_TYPE(RecordingBar, ProgressScript, ())
};

// Its routine ends at once, but Ready stays false until the test sets answered. Loading therefore
// has to wait for Ready and not merely for the routine.
class SlowPrompt : public AskScriptBase {
public:
    bool asked = false;
    bool answered = false;

    Routine IeAsk() override {
        asked = true;
        co_return;
    }
    bool Ready() const override { return answered; }

    ENGINE_TYPE(SlowPrompt, AskScriptBase, ())
};

/// Never initialised.
class StuckService : public BaseService {
public:
    bool Initialized() const override { return false; }

    ENGINE_TYPE(StuckService, BaseService, ())
};

ENGINE_REGISTER(RecordingBar, SlowPrompt, StuckService);

namespace {

class LoadingTest : public ShellTest {
protected:
    void LaunchIntro() {
        Load(Substitute(R"({"name": "Intro",
            "components": {"RecordingBar": {}, "SlowPrompt": {}, "LoadingScreen": {
                "autoLoadScene": "{0}", "progress": ["."], "askScripts": ["."], "loadingTransition": "Black"}},
            "children": [{"name": "Black", "active": false, "components": {"Image": {}}}]})",
                        SaveMainScene()));
    }

    // The root view is tested first, because this is polled while the intro is still alone and has
    // no host to ask.
    static bool IsAtHome() { return RootView::rootView() && Host().CurrentScreen().As<HomeScreen>(); }
};

TEST_F(LoadingTest, TheIntroWaitsForItsPromptAndHandsOverBehindTheCover) {
    LaunchIntro();
    const Ref<RecordingBar> bar = Find<RecordingBar>();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(RootView::rootView()); }));
    EXPECT_FLOAT_EQ(bar->values.back(), 0.8f);
    // Three more seconds without an answer must not move the bar past 0.8 or open a screen.
    RunSeconds(3);
    EXPECT_TRUE(Find<SlowPrompt>()->asked);
    EXPECT_FLOAT_EQ(bar->values.back(), 0.8f);
    EXPECT_FALSE(Host().CurrentScreen());

    Find<SlowPrompt>()->answered = true;
    ASSERT_TRUE(RunUntil(IsAtHome));
    EXPECT_EQ(bar->values.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(bar->values));
    EXPECT_THAT(bar->values, ::testing::Contains(::testing::FloatEq(0.35f))) << "where the main scene starts to load";
    // Neighbouring values may differ by at most 0.05 / 1.5, about 0.033. The tiny addition absorbs
    // float rounding.
    const auto leaps = [](float before, float after) { return after - before > 0.05f / 1.5f + 1e-5f; };
    EXPECT_EQ(std::ranges::adjacent_find(bar->values, leaps), bar->values.end()) << "not even in a long frame";
    EXPECT_GT(Find<Image>("Black")->color.a, 0.9f);

    // Set while the cover still hides the home screen, so that the popup is requested before the
    // intro scene goes away.
    Host().CurrentScreen()->SetPreShowPopup("RedPopup");
    ASSERT_TRUE(RunUntil([] { return !NodeNamed("Intro"); }));
    // The intro node disappears before the screens count as initialised; the popup is expected
    // after the settling time.
    EXPECT_FALSE(BaseScreen::IsInitialized());
    RunSeconds(kSettle);
    EXPECT_TRUE(CanTap("CloseRed")) << "the walk has opened a popup that outlived the intro scene";
}

TEST_F(LoadingTest, PopupsShownOrDetachedBehindTheCoverOutliveTheIntro) {
    LaunchIntro();
    Find<SlowPrompt>()->answered = true;
    ASSERT_TRUE(RunUntil(IsAtHome));
    // Makes sure the intro still exists, since otherwise the popups below would not be touched
    // behind the cover.
    ASSERT_TRUE(NodeNamed("Intro"));
    Popups().ShowPopup(Popup("Red"));
    // Without a parent the popup no longer hangs on the scene it came from, yet it must survive
    // the unloading.
    NodeNamed("Green")->SetParent({});

    ASSERT_TRUE(RunUntil([] { return !NodeNamed("Intro"); }));
    RunSeconds(kSettle);
    EXPECT_TRUE(CanTap("CloseRed"));
    ASSERT_TRUE(Popup("Green"));
    Popups().ShowPopup(Popup("Green"), 1);
    RunSeconds(kSettle);
    EXPECT_TRUE(CanTap("CloseGreen"));
}

TEST_F(LoadingTest, AServiceThatNeverGetsReadyOnlyDelaysTheIntro) {
    AddNode("Services", R"({"name": "Stuck", "components": {"StuckService": {}}})");
    LaunchIntro();
    Find<SlowPrompt>()->answered = true;
    // The first wait has to fail and the second to succeed, so the intro gives up on the service
    // somewhere between 20 and 40 seconds.
    EXPECT_FALSE(RunUntil(IsAtHome, 20));
    EXPECT_TRUE(RunUntil(IsAtHome, 20));
}

TEST_F(LoadingTest, TheMainSceneAloneHandsOverAndDeletesItsLoadingScreen) {
    // Both settings must precede Boot, as this loading screen belongs to the main scene and is in
    // use from the first moment.
    Configure("LoadingScreen", R"({"LoadingScreen": {"transition": true}})");
    Configure("Ui", R"({"ScreenRoot": {"loadingScreen": "LoadingScreen", "deleteLoadingScreen": true}})");
    Boot();
    EXPECT_TRUE(IsVisible("LoadingScreen") && BaseScreen::IsInitialized());
    RunSeconds(kSettle);
    EXPECT_TRUE(IsAtHome() && Host().IsEventSystemEnable() && !Host().IsInTransition());
    EXPECT_FALSE(Find<SlowAnimator>("Cover")->isIn);
    // The node has to be gone, not just hidden, because deleteLoadingScreen is set.
    EXPECT_FALSE(Host().Resolve("LoadingScreen"));
}

TEST_F(LoadingTest, AnAssetPassRunsTheActionsThatTakeTime) {
    Configure("LoadingScreen", R"({"RecordingBar": {}, "LoadingScreen": {"progress": ["."]}})");
    Configure("Ui", R"({"ScreenRoot": {"loadingScreen": "LoadingScreen"}})");
    Boot();
    RunSeconds(kSettle);
    std::string ran;
    Host().LoadingAssets({{0.2f, [&] { ran += 'a'; }}, {0, [&] { ran += 'b'; }}, {0.3f, [&] { ran += 'c'; }}});
    RunSeconds(kSettle);
    // The action with a duration of 0 is passed over, and the other two run in their order.
    EXPECT_EQ(ran, "ac");
    EXPECT_EQ(Find<RecordingBar>()->values.back(), 1);
}

TEST_F(LoadingTest, AFadeScriptPulsesBetweenItsBounds) {
    Load(R"({"components": {"Image": {}, "FadeScript": {"img": ".", "delayEach": [0, 0]}}})");
    RunSeconds(1);
    // One second brings the image to full alpha and the next one to the lower bound of 0.1. The
    // tolerance allows for the pulse not being read at its exact turning point.
    EXPECT_NEAR(Find<Image>()->color.a, 1, 0.03f);
    RunSeconds(1);
    EXPECT_NEAR(Find<Image>()->color.a, 0.1f, 0.03f);
}

}  // namespace
}  // namespace Orvik
