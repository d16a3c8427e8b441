/*
 * Feeds presses, moves and taps to canvases and checks who hears them, and that the inspection
 * calls agree with what a tap really does. The fixture puts a button named Ok in the middle of the
 * screen, with an inactive Cover after it that hides it when switched on. Most checks go through
 * TapClicks, which asks inspection first and then clicks the same point. PointerLog writes down
 * the events that reach its node, so their order can be compared as one string.
 */
#include "engine/render/camera.h"
#include "ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Implements each of the listed handlers, so a node that carries it listens to every stage of a
// press and a drag.
struct PointerLog : Component,
                    IPointerEnterHandler,
                    IPointerExitHandler,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IBeginDragHandler,
                    IDragHandler,
                    IEndDragHandler {
    std::string events;

    void OnPointerEnter(const PointerEvent&) override { events += "enter "; }
    void OnPointerExit(const PointerEvent&) override { events += "exit "; }
    void OnPointerDown(const PointerEvent&) override { events += "down "; }
    void OnPointerUp(const PointerEvent&) override { events += "up "; }
    void OnPointerClick(const PointerEvent&) override { events += "click "; }
    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    void OnDrag(const PointerEvent&) override { events += "drag "; }
    void OnEndDrag(const PointerEvent&) override { events += "end "; }
};

class PointerTest : public UiTest {
protected:
    PointerTest() {
        // The z scale of 0 leaves the button's full matrix without an inverse, and taps must land
        // all the same.
        Show(R"({"name": "Page", "components": {"CanvasGroup": {}}, "children": [
                    {"name": "Ok", "size": [200, 100], "scale": [1, 1, 0], "components": {"Button": {}},
                     "children": [{"name": "Face", "anchor": "stretch", "components": {"Image": {}}},
                                  {"name": "Text", "components": {"Label": {"text": "<color=red>O</color>k"}}}]}]},
                {"name": "Cover", "active": false, "size": [300, 300], "components": {"Image": {}}})");
        button = Find<Button>();
        button->Clicked.Subscribe([this] { ++clicks; });
    }

    /// Also checks that inspection foretells it.
    bool TapClicks(Vec2 point = Vec2(0)) {
        // Asked before the click, because a click may change what can be pressed.
        const bool foretold = Ui::PressableAt(kCentre + point) == NodeNamed("Ok");
        const int before = clicks;
        Click(point);
        EXPECT_EQ(clicks > before, foretold);
        return clicks > before;
    }

    Ref<Button> button;
    int clicks = 0;
};

TEST_F(PointerTest, EveryListenerOfTheNearestListeningNodeHearsTheWholeGesture) {
    const Ref<PointerLog> logs[] = {NodeNamed("Ok")->AddComponent<PointerLog>(),
                                    NodeNamed("Ok")->AddComponent<PointerLog>()};
    const auto above = NodeNamed("Page")->AddComponent<PointerLog>();
    Click({0, 0});
    Down({0, 0});
    // Three units are not yet a drag and leave no trace in the log.
    MoveTo({3, 0});
    // The button ends at 100, so this move leaves it and starts the drag in one step; the later
    // release then gives no click.
    MoveTo({200, 0});
    Up({200, 0});
    for (const auto& log : logs) EXPECT_EQ(log->events, "enter down up click down exit begin drag up end ");
    // Entering and leaving are also told to the parent, while the press and the drag stop at the
    // nearest node that listens to them.
    EXPECT_EQ(above->events, "enter exit ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, EachWayOfBlockingAButtonBlocksItUntilItIsLifted) {
    // Each entry blocks the button when called with true and must undo that fully with false,
    // since the next entry starts from the same page.
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"not interactable", [&](bool on) { button->interactable = !on; }},
        {"disabled", [&](bool on) { button->SetEnabled(!on); }},
        {"no target", [](bool on) { Find<Image>("Face")->raycastTarget = !on; }},
        {"group locked", [](bool on) { Find<CanvasGroup>()->interactable = !on; }},
        {"group lets through", [](bool on) { Find<CanvasGroup>()->blocksRaycasts = !on; }},
        {"ray caster", [](bool on) { Find<GraphicRaycaster>()->SetEnabled(!on); }},
        {"canvas", [](bool on) { Find<Canvas>()->SetEnabled(!on); }},
        {"event system", [](bool on) { Find<EventSystem>()->SetEnabled(!on); }},
        {"covered", [](bool on) { NodeNamed("Cover")->SetActive(on); }},
        {"scaled to nothing", [](bool on) { NodeNamed("Page")->SetLocalScale(Vec3(on ? 0 : 1)); }},
    };
    for (const auto& [name, block] : ways) {
        SCOPED_TRACE(name);
        block(true);
        EXPECT_THAT(PressableNames(), IsEmpty());
        EXPECT_FALSE(TapClicks());
        block(false);
        EXPECT_THAT(PressableNames(), ElementsAre("Ok"));
        EXPECT_TRUE(TapClicks());
    }
}

TEST_F(PointerTest, APressThatIsInterruptedEndsWithoutAClick) {
    const std::function<void()> interruptions[] = {Input::FeedPointerCancel,
                                                   [] { Find<EventSystem>()->SetEnabled(false); }};
    for (const auto& interrupt : interruptions) {
        Down({0, 0});
        // The button shrinks while it is held; returning to 1 afterwards shows that the press was
        // let go.
        EXPECT_LT(button->ShownScale(), 1);
        interrupt();
        RunSeconds(0.3f);
        EXPECT_EQ(button->ShownScale(), 1);
        // Switched on again before the release, so that a working event system receives the late
        // Up and still makes no click of it.
        Find<EventSystem>()->SetEnabled(true);
        Up({0, 0});
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AButtonWithItsOwnCanvasComesForwardAndStaysClickableAlone) {
    NodeNamed("Cover")->SetActive(true);
    const auto canvas = NodeNamed("Ok")->AddComponent<Canvas>();
    NodeNamed("Ok")->AddComponent<GraphicRaycaster>();
    // A nested canvas without sorting of its own stays in its place under the cover.
    EXPECT_FALSE(TapClicks());
    canvas->overrideSorting = true;
    EXPECT_TRUE(TapClicks());
    canvas->sortingOrder = -1;
    // At -1 the button's canvas falls behind the main one, and the cover takes the tap again.
    EXPECT_FALSE(TapClicks());
    // Without its ray caster the main canvas, cover included, catches nothing, and the tap reaches
    // the button through its own.
    Find<GraphicRaycaster>("Canvas")->SetEnabled(false);
    EXPECT_TRUE(TapClicks());
}

TEST_F(PointerTest, AModalCanvasTakesAllInputEvenWithTheEventSystemOff) {
    Load(R"({"name": "Modal", "components": {"Canvas": {}, "GraphicRaycaster": {"modal": true}}, "children": [
             {"name": "Close", "position": [0, 300], "size": [80, 80], "components": {"Image": {}, "Button": {
                 "onClick": [{"target": "..", "method": "SetActive", "argument": false}]}}}]})");
    // The tap lands in the middle, where the modal canvas shows nothing, and is swallowed all the
    // same.
    EXPECT_FALSE(TapClicks());
    Find<EventSystem>()->SetEnabled(false);
    EXPECT_THAT(PressableNames(), ElementsAre("Close"));
    Down({0, 300});
    // The game is told of neither the press nor the release that the modal canvas took.
    EXPECT_FALSE(Input::PointerPressed());
    Up({0, 300});
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_FALSE(NodeNamed("Modal")->ActiveSelf());
    Down({0, 300});
    // The click on Close has switched the modal canvas off, so the same press now reaches the
    // game.
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(PointerTest, ACanvasFollowsItsCameraAndTapsStillLand) {
    const auto camera = Make<Camera>();
    Find<Canvas>()->renderMode = RenderMode::Camera;
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        camera->GetNode().SetPosition(camera->GetNode().Position() + Vec3(3, -7, -10));
        RunFrames();
        // The button ends at 100 by 50, so this point lies just inside and the next just outside;
        // even a small error in the projection would show.
        EXPECT_TRUE(TapClicks({98, 48}));
        EXPECT_FALSE(TapClicks({102, 48}));
        EXPECT_NEAR(Ui::ScreenRect(*NodeNamed("Canvas")).size.y, 960, 0.1f);
    }
}

TEST_F(PointerTest, InspectionFindsTheUncoveredPartOfAButtonAndOnlyTextsThatShow) {
    NodeNamed("Cover")->SetActive(true);
    NodeNamed("Cover")->SetSize({150, 300});
    ASSERT_THAT(PressableNames(), ElementsAre("Ok"));
    // The cover leaves a strip of 25 free on each side of the button, and the reported point has
    // to lie in one of them. TapClicks adds the centre itself, so it is taken off here.
    EXPECT_TRUE(TapClicks(Ui::Pressables()[0].point - kCentre));

    // Compared without the colour tags that the label's text contains.
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Ok"));
    Find<CanvasGroup>()->alpha = 0;
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    Find<CanvasGroup>()->alpha = 1;
    // Half the screen is 270 wide, so 900 puts the page wholly outside.
    NodeNamed("Page")->SetAnchoredPosition({900, 0});
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

TEST_F(PointerTest, AButtonMayBeDestroyedInTheMiddleOfAPress) {
    Down({0, 0});
    // The press is still held when its target goes; the release must neither click nor find
    // anything under the pointer.
    NodeNamed("Page")->Destroy();
    RunFrames();
    Up({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

}  // namespace
}  // namespace Engine
