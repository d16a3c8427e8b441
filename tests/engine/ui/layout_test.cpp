/*
 * Checks where layout components put and size their children, in whole units, after frames have
 * run or a layout was forced. Each test describes a small tree in JSON, reads the placed
 * rectangles through Box or Size, then changes one property and reads them again. The expected
 * numbers follow from the sizes, spacing and padding in the JSON, except for wrapped text, whose
 * line height is measured first.
 */
#include "ui_test.h"

namespace Engine {
namespace {

class LayoutTest : public UiTest {
protected:
    /// Left, top, width and height, from the top left of the parent.
    static std::array<int, 4> Box(std::string_view name) {
        const Ref<Node> node = NodeNamed(name);
        const Rect parent = node->Parent()->LocalRect();
        // LocalRect is relative to the node's own pivot, so adding its position brings it into the
        // space of the parent's rectangle. The vertical axis points up there, which is why the
        // distance from the top is taken between the two upper edges.
        const Rect own{node->LocalRect().min + Vec2(node->LocalPosition()), node->Size()};
        return {RoundToInt(own.min.x - parent.min.x), RoundToInt(parent.Max().y - own.Max().y), RoundToInt(own.size.x),
                RoundToInt(own.size.y)};
    }
};

TEST_F(LayoutTest, ARowAlignsItsChildrenAndClosesUpWhenOneIsHiddenOrIgnored) {
    Show(R"({"size": [400, 100], "components": {"HorizontalLayout": {"spacing": 20, "childAlignment": "Center"}},
             "children": [{"name": "A", "size": [100, 40], "components": {"LayoutElement": {}}},
                          {"name": "B", "size": [60, 60], "pivot": [0, 1]}, {"name": "C", "size": [40, 20]}]})");
    // The row takes 100 + 60 + 40 and two gaps of 20, so 240 of 400, which leaves 80 on each side.
    // B has its pivot in a corner and must still be placed by its edges.
    EXPECT_EQ(Box("A"), (std::array{80, 30, 100, 40}));
    EXPECT_EQ(Box("B"), (std::array{200, 20, 60, 60}));
    NodeNamed("C")->SetActive(false);
    RunFrames();
    // Without C the row is 180 wide and starts at 110, so B follows at 110 + 100 + 20.
    EXPECT_EQ(Box("B")[0], 230);
    Find<LayoutElement>()->ignoreLayout = true;
    RunFrames();
    // With A ignored only B is left to centre: (400 - 60) / 2.
    EXPECT_EQ(Box("B")[0], 170);
}

TEST_F(LayoutTest, ControlledChildrenShareTheRoomByTheirWishes) {
    Show(R"({"name": "Row", "size": [420, 100], "components": {"HorizontalLayout": {
                 "padding": [10, 10, 5, 5], "controlWidth": true, "controlHeight": true, "expandHeight": true}},
             "children": [{"name": "A", "components": {"LayoutElement": {"minSize": [50, 0], "preferredSize": [100, 0]}}},
                          {"name": "B", "components": {"LayoutElement": {"preferredSize": [50, 0], "flexibleSize": [1, 0]}}}]})");
    // The padding leaves 400 by 90. The wishes take 100 and 50, and the spare 250 goes to B, the
    // only flexible child.
    EXPECT_EQ(Box("A"), (std::array{10, 5, 100, 90}));
    EXPECT_EQ(Box("B"), (std::array{110, 5, 300, 90}));
    NodeNamed("Row")->SetSize({120, 100});
    Ui::ForceLayout(*NodeNamed("Row"));
    // Now 100 remain for wishes of 150. A gets its minimum of 50, and the other 50 meet half of
    // what is still wished for: 25 more for A and 25 for B, which starts at 10 + 75.
    EXPECT_EQ(Box("B"), (std::array{85, 5, 25, 90}));
}

TEST_F(LayoutTest, NestedFittersFollowAWrappedTextWithinTheFrameAndThenRest) {
    Show(R"({"name": "Outer", "size": [300, 0],
             "components": {"VerticalLayout": {"controlWidth": true, "expandWidth": true},
                            "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
             "children": [{"name": "Inner",
                           "components": {"Image": {}, "ContentSizeFitter": {"verticalFit": "PreferredSize"},
                                          "VerticalLayout": {"controlWidth": true, "controlHeight": true}},
                           "children": [{"components": {"Label": {"text": "One", "wrap": true}}}]},
                          {"name": "Footer", "size": [0, 30]}]})");
    // One line of text sets the measure, so the test does not depend on the exact height of the
    // font.
    const int line = Box("Inner")[3];
    ASSERT_GT(line, 40);
    Find<Label>()->text = "Something altogether lengthier";
    RunFrames();
    // The longer text wraps to three lines. Its new height has to pass through both fitters to
    // move the footer and stretch the outer node.
    EXPECT_NEAR(Box("Footer")[1], 3 * line, 3);
    EXPECT_EQ(Box("Outer")[3], Box("Footer")[1] + 30);
    // A controller that still found something to change here would keep the layout from coming to
    // rest.
    for (const auto& controller : Scenes::FindComponents<LayoutController>()) EXPECT_FALSE(controller->Refresh());
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthUnlessItsColumnsAreGiven) {
    Show(R"({"name": "Grid", "size": [210, 0], "children": [{}, {}, {"name": "Last"}],
             "components": {"GridLayout": {"cellSize": [100, 50], "spacing": [10, 4]},
                            "ContentSizeFitter": {"verticalFit": "PreferredSize"}}})");
    // Two cells and their gap fill the 210 exactly, so the third starts a second row at 50 + 4.
    EXPECT_EQ(Box("Last"), (std::array{0, 54, 100, 50}));
    EXPECT_EQ(Box("Grid")[3], 104);
    Find<GridLayout>()->columns = 3;
    RunFrames();
    // A given column count wins over the width: the third cell starts at 220, outside the grid.
    EXPECT_EQ(Box("Last"), (std::array{220, 0, 100, 50}));
}

TEST_F(LayoutTest, AnAspectFitterKeepsItsRatioInEveryMode) {
    Show(R"({"name": "Picture", "components": {"AspectFitter": {"aspectRatio": 2}}})");
    const std::pair<AspectMode, Vec2> cases[] = {{AspectMode::WidthControlsHeight, {100, 50}},
                                                 {AspectMode::HeightControlsWidth, {200, 100}},
                                                 {AspectMode::FitInParent, {540, 270}},
                                                 {AspectMode::EnvelopeParent, {1920, 960}}};
    for (const auto& [mode, size] : cases) {
        // Restores the size, so that no mode starts from the result of the one before.
        NodeNamed("Picture")->SetSize({100, 100});
        Find<AspectFitter>()->aspectMode = mode;
        RunFrames();
        EXPECT_EQ(NodeNamed("Picture")->Size(), size);
    }
}

TEST_F(LayoutTest, AScaledCanvasHasItsSizeFromCreationAndFollowsTheScaler) {
    const Ref<Node> canvas =
        Load(R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 960]}}})");
    // Matching the width gives a scale of 540 / 1080, so the canvas measures 1080 by 1920.
    // Matching the height gives 960 / 960 and the plain screen size.
    EXPECT_EQ(canvas->Size(), Vec2(1080, 1920));
    Find<CanvasScaler>()->matchWidthOrHeight = 1;
    RunFrames();
    EXPECT_EQ(canvas->Size(), Vec2(540, 960));
}

}  // namespace
}  // namespace Engine
