/*
 * Checks small interface parts against the plain framework scene: notification badges, the message
 * banner, swipe input, and copying positions between world and canvas. Each test describes its
 * nodes as JSON, boots, then drives them by taps, events or direct calls and reads the nodes back.
 * Where a part reacts over time, the test runs frames before it looks.
 */
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"
#include "ui/notifications/notify_checker.h"
#include "ui/placement/canvas_pool_items.h"
#include "ui/placement/position_copies.h"
#include "ui/pointer/swift_button.h"

namespace Orvik {
namespace {

using WidgetTest = FrameworkTest;

TEST_F(WidgetTest, BadgesFollowTheirSourcesAndChildrenUntilVisited) {
    // Quest 1 needs a count of 5, which FillQuest(1, 5) reaches in one step.
    SetGameSetting(R"({"dailyQuestItems": [{"key": 1, "reward": {"parameter": 5}}]})");
    AddNode("Ui", R"([
        {"name": "Gift", "components": {"NotifyChecker": {"notifies": ["DailyGift"]}}},
        {"name": "Quest", "components": {"NotifyChecker": {"notifies": ["DailyQuest"]}}},
        {"name": "Visit", "prefab": "ui/icon_button"},
        {"name": "Menu", "components": {"NotifyChecker": {"notifyCheckers": ["#Quest"], "visitButtons": ["#Visit"]}}}])");
    Boot();
    // Joins the names of the lit badges in a fixed order, so one comparison covers both those that
    // should be on and those that should be off.
    const auto lit = [] {
        std::string names;
        for (const char* name : {"Gift", "Quest", "Menu"}) names += NodeNamed(name)->ActiveSelf() ? name : "";
        return names;
    };
    EXPECT_EQ(lit(), "Gift");

    // The state is changed first and the event published after it, as the badges are read right
    // after the event. Gift goes out, Quest lights up, and Menu follows Quest as its child
    // checker.
    DailyData().dailyGiftChecked = true;
    BaseFrameworkView::FillQuest(1, 5);
    SubjectController::NotifyEvent().Publish(NotifyEnum::All);
    EXPECT_EQ(lit(), "QuestMenu");

    // The visit puts out Menu alone. The second event shows that it stays out although Quest is
    // still lit.
    Tap("Visit");
    SubjectController::NotifyEvent().Publish(NotifyEnum::All);
    EXPECT_EQ(lit(), "Quest");
    // All serves as a broadcast value for the event and has no source of its own to ask.
    EXPECT_THROW(NotifyChecker::HasNotify(NotifyEnum::All), std::out_of_range);
}

TEST_F(WidgetTest, NotificationsShowInTurnAlsoAfterTheBannerWasHidden) {
    AddNode("Ui", R"({"name": "Banner",
        "components": {"InGameNotificationHandler": {"textChange": "Text", "anims": ["Text"]}},
        "children": [{"name": "Text", "components": {"Label": {}, "BindingToStringTextChange": {"text": "."},
            "RxAnimator": {"scaleIn": {"active": true}, "scaleOut": {"active": true}}}}]})");
    Boot();
    const auto post = [](const char* message) { SubjectController::InGameNotification().Publish({"", message}); };
    // A reference to the label's own text, so the later checks see each change without finding the
    // label again.
    const std::string& shown = Find<Label>("Text")->text;
    post("one");
    post("two");
    RunSeconds(0.4f);
    EXPECT_EQ(shown, "one");
    EXPECT_TRUE(RunUntil([&] { return shown == "two"; }));

    // A message posted while the banner is inactive is lost. The wait below ends at the first text
    // other than "two", so a late "dropped" would be caught there, and "three" proves that the
    // queue still moves.
    NodeNamed("Banner")->SetActive(false);
    post("dropped");
    NodeNamed("Banner")->SetActive(true);
    post("three");
    EXPECT_TRUE(RunUntil([&] { return shown != "two"; }));
    EXPECT_EQ(shown, "three");
}

TEST_F(WidgetTest, ADragIsOneSwipeAtMostAndNoTap) {
    AddNode("Ui", R"({"name": "Pad", "anchor": "stretch", "components": {"Image": {}, "SwiftButton": {}}})");
    Boot();
    std::string heard;
    SwiftButton& pad = *Find<SwiftButton>();
    pad.ActionOnClick = [&] { heard += "tap "; };
    pad.ActionOnSwiftLeft = [&] { heard += "left "; };
    pad.ActionOnSwiftRight = [&] { heard += "right "; };

    Tap({270, 480});
    // The swipe is named against the finger's movement: from x 500 to 40 is "right", from 40 to
    // 500 is "left". The vertical drag between them adds nothing, and no drag adds a "tap".
    Drag({500, 480}, {40, 480});
    Drag({270, 200}, {270, 700});
    Drag({40, 480}, {500, 480});
    EXPECT_EQ(heard, "tap right left ");
    // The limit itself does not count: 50 is too short, 51 is enough.
    EXPECT_FALSE(pad.Check(50));
    EXPECT_TRUE(pad.Check(51));
}

TEST_F(WidgetTest, RectanglesArePlacedOverTheWorldAndAlongOneAxis) {
    AddNode("Root", R"({"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}})");
    Configure("Ui", R"({"ScreenRoot": {"playerCam": "#Eye"}})");
    AddNode("Ui", R"([
        {"name": "Mark", "components": {"From3DToCanvas": {"rectTransform": ".", "offset": [10, 0]}}},
        {"name": "Slider", "position": [-200, -300],
         "components": {"RectPosCopyFromWorld": {"tfOn": "#Mark", "keepY": true, "targets": ["."]}}}])");
    Boot();
    // One world unit comes out as 192 canvas units here: y is 2.5 * 192 = 480, and x is 1 * 192
    // plus the offset of 10, which is the 202 expected of the slider below.
    Find<From3DToCanvas>()->SetPosFromWorld({1, 2.5f, 0});
    EXPECT_NEAR(NodeNamed("Mark")->AnchoredPosition().y, 480, 0.01f);

    Find<RectPosCopyFromWorld>()->OnChanged(true);
    EXPECT_NEAR(NodeNamed("Slider")->AnchoredPosition().x, 202, 0.01f);
    // keepY leaves the slider at its starting height of -300 while x moves from -200 to the mark.
    EXPECT_EQ(NodeNamed("Slider")->AnchoredPosition().y, -300);
}

TEST_F(WidgetTest, AWorldObjectFollowsItsCanvasMarkerOnItsAxesForAWhile) {
    AddNode("Ui", R"({"name": "Marker", "position": [100, 200], "components": {"Image": {},
        "CanvasPositionCopyToWorld": {"rectTransform": ".", "copyTo": "/Root/Ball", "copy": [true, false, true],
            "keepUpdateOnStartUntil": 0.5}}})");
    AddNode("Root", R"({"name": "Ball", "position": [0, -7, 3]})");
    Boot();
    EXPECT_FALSE(Find<Image>("Marker")) << "the marker is not drawn";
    const Ref<Node> marker = NodeNamed("Marker");
    const Ref<Node> ball = NodeNamed("Ball");
    // The marker is moved after the start, so the ball must follow a change. Its y stays -7
    // because copy is off for that axis, while x and z are taken over.
    marker->SetAnchoredPosition({-50, 80});
    RunFrames();
    EXPECT_EQ(ball->Position(), Vec3(marker->Position().x, -7, marker->Position().z));

    // The 0.5 s of following are over at 0.6 s, so the position read here must survive another
    // move of the marker.
    RunSeconds(0.6f);
    const Vec3 settled = ball->Position();
    marker->SetAnchoredPosition({70, 80});
    RunFrames();
    EXPECT_EQ(ball->Position(), settled) << "it followed only at the start";

    // With a camera set here, SetPos leaves the ball alone and logs one message.
    Find<CanvasPositionCopyToWorld>()->persispectiveCam = Make<Camera>();
    Find<CanvasPositionCopyToWorld>()->SetPos();
    EXPECT_EQ(ball->Position(), settled);
    EXPECT_EQ(Log::CountOf("not handler"), 1);
}

}  // namespace
}  // namespace Orvik
