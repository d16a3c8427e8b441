#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "game/flow/dummy_base_game_controller.h"
#include "support/framework/framework_test.h"
#include "ui/guidance/focus_ui.h"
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
    int skipped = 0;

    ValidEnum CheckValidTutorialButton(int key) override { return key == skipped ? ValidEnum::Skip : ValidEnum::Valid; }
    bool CheckNavigation(int /*nav*/, bool /*skipScreenCheck*/) override { return true; }

    ENGINE_TYPE(TeachingController, DummyBaseGameController, ())
};

ENGINE_REGISTER(TeachingController);

namespace {

class GuidanceTest : public FrameworkTest {
protected:
    GuidanceTest() {
        Configure("Game", R"({"DummyBaseGameController": null, "TeachingController": {}})");
        Configure("HomeScreen", R"({"GraphicRaycaster": {}, "HomeScreen": {"graphicRaycaster": "."}})");
        AddNode("HomeScreen", R"({"name": "Page", "prefab": "guidance/page"})");
        AddNode("Ui", R"({"name": "Guidance", "prefab": "guidance/overlays"})");
        Configure("Ui", R"({"ScreenRoot": {
            "tutorialController": "Guidance", "navigationManager": "Guidance", "focusUi": "#Focus"}})");
    }

    void Open() {
        Boot();
        BaseFrameworkView::ScreenRoot().ShowStartScreen();
        RunSeconds(0.6f);
    }

    void TapOn(std::string_view node) { Tap(Vec2(NodeNamed(node)->Position())); }
    static TutorialController& Tutorial() { return *Find<TutorialController>(); }
    static bool OnlyTappable(std::string_view button) {
        return CanTap("Shop") == (button == "Shop") && CanTap("Gift") == (button == "Gift");
    }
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
    EXPECT_TRUE(AllIsFree());
    RunSeconds(0.6f);
    EXPECT_TRUE(OnlyTappable("Gift"));
    Tap("Gift");
    RunSeconds(0.6f);
    EXPECT_TRUE(AllIsFree());
    EXPECT_FALSE(NodeNamed("Hand")->ActiveSelf());

    Restart();
    Open();
    EXPECT_TRUE(Tutorial().FinishAll());
}

TEST_F(GuidanceTest, UnreadableProgressIsNoneAndASkippedStepGivesWayAtOnce) {
    Preferences::SetString("_tutorialPass", "{broken");
    Open();
    Find<TeachingController>()->skipped = 1;
    Tutorial().CheckTut();
    RunFrames();
    EXPECT_TRUE(OnlyTappable("Gift"));
}

TEST_F(GuidanceTest, NothingStaysBlockedWhenTheFocusIsLost) {
    Open();
    const auto expectFreeAfter = [this](const char* what, const Action& loseFocus) {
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
        NodeNamed("Gift")->SetActive(true);
    });
    expectFreeAfter("another screen", [] {
        BaseFrameworkView::ScreenRoot().ShowScreen("PlayScreen", false);
        BaseFrameworkView::ScreenRoot().ShowScreen("HomeScreen", false);
    });
    expectFreeAfter("a destroyed step", [] { Find<TutorialButton>("Shop")->DestroyComponent(); });
}

TEST_F(GuidanceTest, AStepGivesBackOnlyWhatItTookAndCanBeFocusedAgain) {
    Open();
    const Ref<GraphicRaycaster> screen = Find<GraphicRaycaster>("HomeScreen");
    screen->SetEnabled(false);
    Tutorial().FocusButton(Find<TutorialButton>("Shop"));
    Tutorial().FocusButton(nullptr);
    EXPECT_FALSE(screen->Enabled());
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
    EXPECT_THAT(PlayerData().navigationChecker, testing::ElementsAre(7));
    EXPECT_TRUE(AllIsFree());
}

TEST_F(GuidanceTest, AListedEventChecksAndADelayedStepIsAskedAgainWhenItIsDue) {
    Configure("Guidance", R"({"TutorialController": {"checkOnEvent": ["Win"]}})");
    Open();
    Find<TutorialButton>("Shop")->delayToStart = 1;
    SubjectController::OnGameMainEvent().Publish(GameMainEvent::Lose);
    RunSeconds(1.2f);
    EXPECT_TRUE(AllIsFree()) << "not a listed event";

    SubjectController::OnGameMainEvent().Publish(GameMainEvent::Win);
    RunSeconds(0.9f);
    EXPECT_TRUE(AllIsFree()) << "not yet due";
    RunSeconds(0.3f);
    EXPECT_TRUE(OnlyTappable("Shop"));

    Tutorial().FocusButton(nullptr);
    Tutorial().CheckTut();
    Find<TeachingController>()->skipped = 1;
    RunSeconds(1.2f);
    EXPECT_TRUE(AllIsFree()) << "no longer wanted when it was due";
}

TEST_F(GuidanceTest, APopupChangeLetsGoOfTheStepAndTheNextFrameTakesItUpIfAsked) {
    for (const bool checkOnPopupChanged : {false, true}) {
        Configure("Guidance",
                  fmt::format(R"({{"TutorialController": {{"checkOnPopupChanged": {}}}}})", checkOnPopupChanged));
        Restart();
        Open();
        Tutorial().CheckTut();
        RunFrames();
        ASSERT_TRUE(OnlyTappable("Shop"));
        SubjectController::PopupChanged().Publish(true);
        EXPECT_TRUE(AllIsFree()) << checkOnPopupChanged;
        RunFrames(2);
        EXPECT_EQ(OnlyTappable("Shop"), checkOnPopupChanged);
    }
}

TEST_F(GuidanceTest, ADelayedFocusHoldsAllInputUntilItOpens) {
    Open();
    int clicks = 0;
    Find<Button>("Shop")->Clicked.Subscribe([&] { ++clicks; });
    Find<FocusUI>()->StartAction(*Find<Button>("Shop"), Vec2(0), 1, 0.5f);
    RunSeconds(0.4f);
    EXPECT_FALSE(CanTap("Shop") || CanTap("Gift"));
    TapOn("Shop");
    EXPECT_EQ(clicks, 0);
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Gift"));
    TapOn("Shop");
    EXPECT_EQ(clicks, 1) << "through the hole";
}

TEST_F(GuidanceTest, TheHollowsBandsFrameItsBlockAndCloseOverIt) {
    const Ref<Node> node = Load(R"({"name": "Hollow",
        "components": {"HollowScreenByPosition": {"Point": [3, 1], "AddCol": 2, "AddRow": 1, "Outer": 0.25,
            "SpriteSize": 50, "Top": "Top", "Bottom": "Bottom", "Left": "Left", "Right": "Right"}},
        "children": [{"name": "Top", "scale": [1, 4, 1]}, {"name": "Bottom", "scale": [1, 4, 1]}, {"name": "Left"},
                     {"name": "Right"}]})");
    HollowScreenByPosition& hollow = *node->GetComponent<HollowScreenByPosition>();
    const auto band = [&](const char* name) { return node->Find(name)->LocalPosition(); };

    // The block is three cells wide and two high, from (-0.5, -0.5) to (2.5, 1.5) around its first cell's middle.
    hollow.Show();
    EXPECT_EQ(node->LocalPosition(), Point(3, 1).GetPos()) << "on its first cell";
    EXPECT_EQ(band("Bottom"), Vec3(1.5f, -0.25f, 0));
    EXPECT_EQ(band("Top"), Vec3(1.5f, 1.25f, 0));
    EXPECT_EQ(band("Left"), Vec3(-0.25f, 0.5f, 0));
    EXPECT_EQ(band("Right"), Vec3(2.25f, 0.5f, 0));
    EXPECT_EQ(node->Find("Top")->LocalScale(), Vec3(6, 4, 0)) << "a picture of 50 pixels stretched over three cells";

    hollow.Black();
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
    EXPECT_EQ(band("Left"), Vec3(0));
    EXPECT_EQ(node->Find("Bottom")->LocalScale(), Vec3(0, 4, 0));

    hollow.SpriteSize = 0;
    hollow.Show();
    EXPECT_EQ(node->Find("Top")->LocalScale().x, 0) << "no picture, no band";
}

}  // namespace
}  // namespace Orvik
