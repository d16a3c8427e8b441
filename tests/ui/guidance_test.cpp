/*
 * Drives the tutorial, the guides and the hollow screen through real taps and checks what stays
 * tappable. The guidance fixture configures the scenes in its constructor, before Open boots them,
 * and swaps in a controller that approves what it is asked about. A focused step freezes time and
 * blocks the other button, so the tests judge success by OnlyTappable while a step is on and by
 * AllIsFree once it has ended. Finished steps and guides are saved, which the tests prove by
 * calling Restart and Open again. The hollow screen test needs no boot and checks band positions
 * by arithmetic.
 */
#include "core/saves/reactive_player_data.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "game/flow/dummy_base_game_controller.h"
#include "support/framework/framework_test.h"
#include "ui/guidance/hollow_screen_by_position.h"
#include "ui/guidance/navigation.h"
#include "ui/guidance/tutorial_button.h"
#include "ui/guidance/tutorial_controller.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

/// Wants every button taught and every guide run.
class TeachingController : public DummyBaseGameController {
public:
    // The one button key that is answered with Skip. Tests change it after Open and before
    // CheckTut, so that the answer is in place when the steps are examined.
    int skipped = 0;

    ValidEnum CheckValidTutorialButton(int key) override { return key == skipped ? ValidEnum::Skip : ValidEnum::Valid; }
    bool CheckNavigation(int /*nav*/, bool /*skipScreenCheck*/) override { return true; }

    ENGINE_TYPE(TeachingController, DummyBaseGameController, ())
};

// The fixture names this type in JSON, so it has to be registered under that name before a scene
// is built.
ENGINE_REGISTER(TeachingController);

namespace {

class GuidanceTest : public FrameworkTest {
protected:
    // Configuration has to be finished before the scenes are built, so it sits here while booting
    // is left to Open. That gap lets a test store preferences or add a guide first.
    GuidanceTest() {
        Configure("Game", R"({"DummyBaseGameController": null, "TeachingController": {}})");
        Configure("HomeScreen", R"({"GraphicRaycaster": {}, "HomeScreen": {"graphicRaycaster": "."}})");
        AddNode("HomeScreen", R"({"name": "Page", "prefab": "guidance/page"})");
        AddNode("Ui", R"({"name": "Guidance", "prefab": "guidance/overlays"})");
        Configure("Ui", R"({"ScreenRoot": {
            "tutorialController": "Guidance", "navigationManager": "Guidance", "focusUi": "#Focus"}})");
    }

    // Also serves after Restart, to bring the app back to its start screen. The 0.6 seconds let
    // that screen settle before a test touches it.
    void Open() {
        Boot();
        BaseFrameworkView::ScreenRoot().ShowStartScreen();
        RunSeconds(0.6f);
    }

    // Taps the place where the node stands instead of asking for a button by name, so the tap goes
    // to whatever receives input there.
    void TapOn(std::string_view node) { Tap(Vec2(NodeNamed(node)->Position())); }
    static TutorialController& Tutorial() { return *Find<TutorialController>(); }
    // Compares both buttons with the expectation, so it fails if the named one is blocked as well
    // as if the other one is free.
    static bool OnlyTappable(std::string_view button) {
        return CanTap("Shop") == (button == "Shop") && CanTap("Gift") == (button == "Gift");
    }
    // Covers all that a step may hold back: both buttons, the time scale and the controller's
    // input flag. A leftover in one of them is enough to fail.
    static bool AllIsFree() {
        return CanTap("Shop") && CanTap("Gift") && Time::Scale() == 1 && !Find<TeachingController>()->DisableInput();
    }
};

TEST_F(GuidanceTest, EachStepLetsOnlyItsButtonBePressedAndIsTaughtOnce) {
    Open();
    Tutorial().CheckTut();
    RunFrames();
    Shot(std::filesystem::path(testing::TempDir()) / "tutorial.png");
    EXPECT_TRUE(OnlyTappable("Shop"));
    EXPECT_EQ(Time::Scale(), 0);

    Tap("Shop");
    // The block has to lift with the tap itself; the second step takes over later, within the next
    // 0.6 seconds.
    EXPECT_TRUE(AllIsFree());
    RunSeconds(0.6f);
    EXPECT_TRUE(OnlyTappable("Gift"));
    Tap("Gift");
    RunSeconds(0.6f);
    EXPECT_TRUE(AllIsFree());
    EXPECT_FALSE(NodeNamed("Hand")->ActiveSelf());

    Restart();
    Open();
    // Nothing is taught after the restart, so a true result here can come only from saved
    // progress.
    EXPECT_TRUE(Tutorial().FinishAll());
}

TEST_F(GuidanceTest, UnreadableProgressIsNoneAndASkippedStepGivesWayAtOnce) {
    // Has to be stored before Open, so that the tutorial meets the broken text when it reads its
    // progress.
    Preferences::SetString("_tutorialPass", "{broken");
    Open();
    // Skipping key 1 passes over the Shop step, and Gift must be in focus within the same few
    // frames, without a tap.
    Find<TeachingController>()->skipped = 1;
    Tutorial().CheckTut();
    RunFrames();
    EXPECT_TRUE(OnlyTappable("Gift"));
}

TEST_F(GuidanceTest, NothingStaysBlockedWhenTheFocusIsLost) {
    Open();
    const auto expectFreeAfter = [this](const char* what, const Action& loseFocus) {
        // Drops what the previous case left in focus, so that each case begins with a fresh focus
        // on Shop.
        Tutorial().FocusButton(nullptr);
        Tutorial().FocusButton(Find<TutorialButton>("Shop"));
        RunFrames();
        loseFocus();
        RunFrames(3);
        EXPECT_TRUE(AllIsFree()) << what;
    };
    expectFreeAfter("a hidden step", [] {
        NodeNamed("Gift")->SetActive(false);
        Tutorial().FocusButton(Find<TutorialButton>("Gift"));
        // Shown again after the failed focus, because AllIsFree also needs Gift to be tappable.
        NodeNamed("Gift")->SetActive(true);
    });
    expectFreeAfter("another screen", [] {
        BaseFrameworkView::ScreenRoot().ShowScreen("PlayScreen", false);
        BaseFrameworkView::ScreenRoot().ShowScreen("HomeScreen", false);
    });
    // Runs last because it destroys the component that the other cases focus.
    expectFreeAfter("a destroyed step", [] { Find<TutorialButton>("Shop")->DestroyComponent(); });
}

TEST_F(GuidanceTest, AStepGivesBackOnlyWhatItTookAndCanBeFocusedAgain) {
    Open();
    const Ref<GraphicRaycaster> screen = Find<GraphicRaycaster>("HomeScreen");
    // The raycaster is already off when the step begins, so ending the step must not switch it on.
    screen->SetEnabled(false);
    Tutorial().FocusButton(Find<TutorialButton>("Shop"));
    Tutorial().FocusButton(nullptr);
    EXPECT_FALSE(screen->Enabled());
    // Switched back on by hand, since the buttons could not pass AllIsFree below without it.
    screen->SetEnabled(true);

    Tutorial().FocusButton(Find<TutorialButton>("Shop"));
    NodeNamed("Gift")->SetActive(false);
    Tutorial().FocusButton(Find<TutorialButton>("Gift"));
    NodeNamed("Gift")->SetActive(true);
    RunFrames();
    EXPECT_TRUE(AllIsFree());
    Tutorial().FocusButton(Find<TutorialButton>("Shop"));
    RunFrames();
    EXPECT_TRUE(OnlyTappable("Shop"));
}

TEST_F(GuidanceTest, AGuideLeadsFromSpotToSpotOnce) {
    Configure("Guidance", R"({"NavigationManager": {"navigations": [7]}})");
    Open();
    int clicks = 0;
    Find<Button>("Shop")->Clicked.Subscribe([&] { ++clicks; });
    EXPECT_FALSE(CanTap("Gift"));

    Shot(std::filesystem::path(testing::TempDir()) / "guide_first.png");
    TapOn("Shop");
    // The second tap on the same spot must not reach the button again: the guide has moved on, and
    // the click count stays at 1.
    TapOn("Shop");
    EXPECT_EQ(clicks, 1);
    RunSeconds(2);
    Shot(std::filesystem::path(testing::TempDir()) / "guide_second.png");
    EXPECT_FALSE(CanTap("Shop")) << "the first spot's close has hidden the second";

    TapOn("Pad");
    RunSeconds(1);
    EXPECT_TRUE(AllIsFree());

    Restart();
    Open();
    // The controller would still allow the guide, so what keeps it from running again is the saved
    // entry, which is present exactly once.
    EXPECT_THAT(PlayerData().navigationChecker, testing::ElementsAre(7));
    EXPECT_TRUE(AllIsFree());
}

using HollowScreenTest = FrameworkTest;

TEST_F(HollowScreenTest, TheBandsFrameABlockOfCellsAndCloseOverIt) {
    const Ref<Node> shade = Load(R"({"name": "Shade",
        "components": {"HollowScreenByPosition": {"Point": {"col": 2, "row": 1}, "AddCol": 1, "Outer": 0.1,
            "SpriteSize": 50, "Top": "Top", "Bottom": "Bottom", "Left": "Left", "Right": "Right"}},
        "children": [{"name": "Top"}, {"name": "Bottom"}, {"name": "Left"}, {"name": "Right"}]})");
    HollowScreenByPosition& hollow = *shade->GetComponent<HollowScreenByPosition>();
    const auto at = [](std::string_view band) { return NodeNamed(band)->LocalPosition(); };

    // Two cells side by side, of size 1, centred on the first: the bands reach 0.1 into the block.
    hollow.Show();
    EXPECT_EQ(shade->LocalPosition(), (Point{2, 1}.GetPos()));
    // The block spans -0.5 to 1.5 across and -0.5 to 0.5 up. Moving every edge inwards by 0.1
    // gives -0.4 and 1.4, and -0.4 and 0.4; the horizontal bands centre on 0.5, between the two
    // cells.
    EXPECT_EQ(at("Left"), Vec3(-0.4f, 0, 0));
    EXPECT_EQ(at("Right"), Vec3(1.4f, 0, 0));
    EXPECT_EQ(at("Bottom"), Vec3(0.5f, -0.4f, 0));
    EXPECT_EQ(at("Top"), Vec3(0.5f, 0.4f, 0));
    // The bands' pictures are 50 pixels wide at 100 a unit, and span both cells.
    EXPECT_EQ(NodeNamed("Top")->LocalScale().x, 4);
    EXPECT_EQ(NodeNamed("Bottom")->LocalScale().x, 4);

    // Closing moves the shade and its side bands back to the origin and shrinks the top band to no
    // width, undoing what Show set up.
    hollow.Black();
    EXPECT_EQ(shade->LocalPosition(), Vec3(0));
    EXPECT_EQ(at("Left"), Vec3(0));
    EXPECT_EQ(at("Right"), Vec3(0));
    EXPECT_EQ(NodeNamed("Top")->LocalScale().x, 0);

    // With no sprite size there is nothing to divide the span by, and the scale must come out as 0
    // instead of infinite.
    hollow.SpriteSize = 0;
    hollow.Show();
    EXPECT_EQ(NodeNamed("Bottom")->LocalScale().x, 0);
}

}  // namespace
}  // namespace Orvik
