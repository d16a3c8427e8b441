/*
 * Renders small interfaces into an offscreen surface of 540 by 960 and checks single pixels of the
 * result. The fixture hands that surface to the device, and RedAt takes a fresh picture for every
 * sample, so a change to a component shows in the next check. LitQuarters boils a picture down to
 * four characters, one for each quarter around the centre.
 */
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "platform/headless/headless_device.h"
#include "platform/sdl/sdl_graphics.h"
#include "ui_test.h"

namespace Engine {
namespace {

/// A base of the fixture, so that the graphics outlive the world.
struct Surface {
    std::unique_ptr<Graphics> graphics = Platform::MakeOffscreenGraphics({540, 960});
};

class UiPictureTest : protected Surface, public UiTest {
protected:
    UiPictureTest() { device.graphics = graphics.get(); }

    /// Measured from the centre; the background is black.
    int RedAt(int x, int y) { return Drawing::TakePicture(*graphics).At(270 + x, 479 - y).r; }

    /// Top right, bottom right, bottom left, top left.
    std::string LitQuarters() {
        // Any red at all counts as lit, so a faded quarter still gives '#'; tests that care about
        // opacity also call RedAt.
        std::string lit;
        for (const auto& [x, y] : {std::pair(50, 50), {50, -50}, {-50, -50}, {-50, 50}}) lit += RedAt(x, y) ? '#' : '.';
        return lit;
    }
};

TEST_F(UiPictureTest, AFilledImageShowsItsShareFromTheChosenSide) {
    Show(R"({"size": [200, 200], "components": {"Image": {"type": "Filled"}}})");
    // Radial filling starts at the top and runs clockwise unless reversed. The sampled points lie
    // at 0.125, 0.375, 0.625 and 0.875 of the turn, so 0.7 lights the first three. An amount of 7
    // fills the image, and NaN leaves it empty.
    const std::tuple<FillMethod, bool, float, const char*> cases[] = {
        {FillMethod::Horizontal, false, 0.5f, "..##"}, {FillMethod::Horizontal, true, 0.5f, "##.."},
        {FillMethod::Vertical, false, 0.5f, ".##."},   {FillMethod::Radial, false, 0.7f, "###."},
        {FillMethod::Radial, true, 0.25f, "...#"},     {FillMethod::Radial, false, 7, "####"},
        {FillMethod::Radial, false, NAN, "...."}};
    const auto image = Find<Image>();
    for (const auto& [method, reversed, amount, lit] : cases) {
        image->fillMethod = method;
        image->fillReversed = reversed;
        image->fillAmount = amount;
        EXPECT_EQ(LitQuarters(), lit);
    }
}

TEST_F(UiPictureTest, MasksAndGroupsNestAndACanvasOfItsOwnEscapesTheMask) {
    Show(R"({"size": [200, 100], "position": [0, 50], "components": {"Mask": {}, "CanvasGroup": {"alpha": 0.5}},
             "children": [{"size": [100, 400], "position": [50, 0], "components": {"Mask": {}, "CanvasGroup": {"alpha": 0.5}},
                           "children": [{"name": "Inner", "size": [900, 900], "components": {"Canvas": {}, "Image": {}}}]}]})");
    // The outer mask spans y from 0 to 100 and the inner one x from 0 to 100, so they share only
    // the top right quarter.
    EXPECT_EQ(LitQuarters(), "#...");
    // Two groups of 0.5 multiply: 255 * 0.25 is about 64. The value stays the same once the canvas
    // escapes the masks, since sorting does not free it from the groups.
    EXPECT_NEAR(RedAt(50, 50), 64, 2);
    Find<Canvas>("Inner")->overrideSorting = true;
    EXPECT_EQ(LitQuarters(), "####");
    EXPECT_NEAR(RedAt(50, 50), 64, 2);
}

TEST_F(UiPictureTest, AnEnabledMeshEffectRecoloursItsOwnGraphicOnly) {
    struct Blackout : Component, MeshEffect {
        void ModifyMesh(std::span<Vertex> vertices) override {
            for (Vertex& vertex : vertices) vertex.color = Color::Black;
        }
    };
    Show(R"({"name": "Back", "size": [200, 200], "components": {"Image": {}},
             "children": [{"size": [80, 80], "position": [50, 50], "components": {"RawImage": {}}}]})");
    const auto effect = NodeNamed("Back")->AddComponent<Blackout>();
    // The child covers 10 to 90 on both axes and stays white over its blackened parent.
    EXPECT_EQ(LitQuarters(), "#...");
    effect->SetEnabled(false);
    EXPECT_EQ(LitQuarters(), "####");
}

TEST_F(UiPictureTest, AButtonAnswersThePressAndThenNothingMoreIsDrawn) {
    Show(R"({"size": [200, 200], "components": {"Button": {}},
             "children": [{"anchor": "stretch", "components": {"Image": {}}}]})");
    Down({0, 0});
    RunSeconds(0.1f);
    // The image reaches to 100 at rest, so black at 98 shows that the press has shrunk it.
    EXPECT_EQ(RedAt(98, 0), 0);
    EXPECT_NEAR(RedAt(0, 0), 224, 2);
    Up({0, 0});
    RunSeconds(0.5f);
    const std::int64_t presented = Drawing::PresentedCount();
    // The button has settled by now, so these frames must present nothing new.
    RunFrames(10);
    EXPECT_GT(presented, 2);
    EXPECT_EQ(Drawing::PresentedCount(), presented);
    EXPECT_EQ(RedAt(98, 0), 255);
}

}  // namespace
}  // namespace Engine
