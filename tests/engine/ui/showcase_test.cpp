/*
 * Loads the showcase scene and checks it as a whole: that it can be worked by touch and keyboard,
 * that it costs nothing once still, and that its picture matches its layout. Two of the tests
 * repeat everything at a small and a large screen size, restarting the world after each change of
 * size. Positions come from the laid-out nodes rather than from fixed numbers, so the same steps
 * fit both screens.
 */
#include "engine/render/drawing.h"
#include "engine/scene/assets.h"
#include "platform/headless/headless_device.h"
#include "platform/sdl/sdl_graphics.h"
#include "support/engine/allocation_count.h"
#include "ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST_F(UiTest, TheShowcaseCanBeWorkedAtBothSizes) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(1080, 2340)}) {
        device.facts.screenSize = size;
        // The new size is set before the restart, so the fresh world starts with it.
        Restart();
        Load(Assets::Read("showcase.json"));
        RunSeconds(1);
        EXPECT_THAT(PressableNames(), ElementsAre("Name", "Fox", "Cat", "Bear", "Panda", "Ok"));

        const Rect list = Ui::ScreenRect(*NodeNamed("List"));
        // Dragging by the list's own height scrolls equally far at both sizes, taking Fox and Cat
        // out of reach and bringing in Frog and Owl.
        Drag(list.Center(), list.Center() + Vec2(0, list.size.y));
        RunSeconds(1);
        EXPECT_THAT(PressableNames(), ElementsAre("Name", "Bear", "Panda", "Frog", "Owl", "Ok"));

        Tap("Ok");
        Tap("Name");
        Type("Zoë");
        EXPECT_TRUE(NodeNamed("Tick")->ActiveSelf());
        EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Zoë", "Owl", "Press me"}));
    }
}

/// A base of the fixture, so that the graphics outlive the world.
struct OffscreenHolder {
    std::unique_ptr<Graphics> graphics = Platform::MakeOffscreenGraphics({540, 960});
};

class StillShowcaseTest : protected OffscreenHolder, public UiTest {
protected:
    StillShowcaseTest() { device.graphics = graphics.get(); }
    // Runs before the destructors of both bases, so the rest of the teardown finds no graphics in
    // the device.
    ~StillShowcaseTest() override { device.graphics = nullptr; }
};

TEST_F(StillShowcaseTest, AStillPictureCostsNoDrawingAndNoAllocation) {
    Load(Assets::Read("showcase.json"));
    // The only thing that never rests.
    NodeNamed("Sparkles")->SetActive(false);
    // Gives the scene time to settle, so that work done at the start does not count.
    RunSeconds(2);

    const std::int64_t presented = Drawing::PresentedCount();
    // Counts from its construction on, so it comes after loading and settling.
    const AllocationCount allocations;
    RunFrames(60);
    EXPECT_EQ(allocations.Value(), 0);
    ::operator delete(::operator new(1));
    // A count that never moved would also pass the check for 0, so one deliberate allocation
    // proves that it works. Calling the operator directly matters: compilers may leave out an
    // unused new expression.
    EXPECT_EQ(allocations.Value(), 1) << "the count itself works";
    EXPECT_EQ(Drawing::PresentedCount(), presented);
}

class ShowcasePictureTest : protected OffscreenHolder, public UiTest {
protected:
    void Take() { picture = Drawing::TakePicture(*graphics); }

    /// At a point in screen pixels from the bottom left.
    Pixel At(Vec2 point) const { return picture.At(FloorToInt(point.x), picture.size.y - 1 - FloorToInt(point.y)); }

    /// A column of pixels through the middle of the list, above its moving rows.
    std::vector<Pixel> AboveTheRows() const {
        const Rect list = Ui::ScreenRect(*NodeNamed("List"));
        const Rect view = Ui::ScreenRect(*NodeNamed("View"));
        std::vector<Pixel> column;
        // The half aims at the middle of each pixel. The column is empty if the view reaches up to
        // the top of the list, which the test rules out before it compares.
        for (float y = view.Max().y + 0.5f; y < list.Max().y; ++y) column.push_back(At({view.Center().x, y}));
        return column;
    }

    Bitmap picture;
};

TEST_F(ShowcasePictureTest, ShowsThePartsWhereTheyAreLaidOutAndTheMaskHidesRowsThatLeaveTheList) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(1080, 2340)}) {
        SCOPED_TRACE(size.x);
        device.facts.screenSize = size;
        Restart();
        // The surface has to match the screen, or points taken from the layout would miss their
        // pixels.
        graphics = Platform::MakeOffscreenGraphics(size);
        Load(Assets::Read("showcase.json"));
        RunSeconds(1);
        Take();
        ASSERT_EQ(picture.size, size);
        const Pixel button = At(Ui::ScreenRect(*NodeNamed("Ok")).Center());
        EXPECT_GT(button.g, button.r + 100) << "the button is green";
        const Rect view = Ui::ScreenRect(*NodeNamed("View"));
        const std::vector<Pixel> above = AboveTheRows();
        ASSERT_FALSE(above.empty());

        const Rect list = Ui::ScreenRect(*NodeNamed("List"));
        Drag(list.Center(), list.Center() + Vec2(0, list.size.y));
        RunSeconds(1);
        Take();
        const Vec2 justAbove(view.Center().x, view.Max().y + 1);
        // Without a row laid out over this strip the comparison below would pass even if the mask
        // did nothing.
        EXPECT_TRUE(std::ranges::any_of(std::array{"Fox", "Cat", "Bear"}, [&](const char* name) {
            return Ui::ScreenRect(*NodeNamed(name)).Contains(justAbove);
        })) << "a row has moved above the list";
        EXPECT_EQ(AboveTheRows(), above) << "and is not seen there";
    }
}

}  // namespace
}  // namespace Engine
