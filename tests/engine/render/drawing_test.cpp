/*
 * Renders small scenes off screen and checks single pixels, along with how much work the drawing
 * took. The fixture points its device at a counting wrapper around the real offscreen graphics,
 * and sets up a camera for which world units equal pixels. Most tests place a few sprites, then
 * call ColorAt, which takes a new picture at each call, so a changed property shows without
 * running a frame. Tests of caching and presenting run frames instead, and read the upload, pixel
 * or presentation counts.
 */
#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderers/line_renderers.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/render/texture.h"
#include "platform/sdl/sdl_graphics.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

/// Draws for real, and keeps count of what that takes.
class CountingGraphics final : public Graphics {
public:
    int uploads = 0;
    int livePixels = 0;

    std::unique_ptr<GpuTexture> CreateTexture(Vec2Int size) override { return std::make_unique<Counted>(*this, size); }
    void Submit(const DrawList& list) override {
        // The batches refer to the wrappers, which the inner graphics can't use, so a copy of the
        // list gets the real textures. The cast relies on all textures having come from
        // CreateTexture above.
        DrawList inner = list;
        for (DrawList::Batch& batch : inner.batches) batch.texture = static_cast<Counted*>(batch.texture)->real.get();
        real_->Submit(inner);
    }
    // Nothing is shown; presentations are counted by Drawing itself.
    void Present() override {}
    Bitmap ReadPixels() override { return real_->ReadPixels(); }

private:
    // Adds its pixels to the owner's count while it lives, so the owner must outlast it.
    struct Counted final : GpuTexture {
        Counted(CountingGraphics& owner, Vec2Int size)
            : owner(owner), pixels(size.x * size.y), real(owner.real_->CreateTexture(size)) {
            owner.livePixels += pixels;
        }
        ~Counted() override { owner.livePixels -= pixels; }
        void Upload(Vec2Int topLeft, const Bitmap& bitmap) override {
            ++owner.uploads;
            real->Upload(topLeft, bitmap);
        }

        CountingGraphics& owner;
        int pixels;
        std::unique_ptr<GpuTexture> real;
    };

    std::unique_ptr<Graphics> real_ = Platform::MakeOffscreenGraphics({1, 1});
};

/// A base of the fixture, so that the graphics outlive the world.
struct GraphicsHolder {
    // Bases are destroyed in reverse order, so textures still held by the world can reach their
    // owner as they go.
    CountingGraphics graphics;
};

/// A black screen of 200 x 200 pixels, with the world's origin in the middle and a unit to a pixel.
class DrawingTest : protected GraphicsHolder, public WorldTest {
protected:
    DrawingTest() {
        device.facts.screenSize = {200, 200};
        device.graphics = &graphics;
        // This is half the height of the view, so 200 units fill 200 pixels. The camera already
        // exists here, because member initializers run before the constructor's body.
        camera->orthographicSize = 100;
        camera->GetNode().SetPosition({0, 0, -100});
    }

    static Ref<SpriteRenderer> Show(Sprite sprite, Vec2 size, Color color = Color::White) {
        const Ref<SpriteRenderer> renderer = Make<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->pixelsPerUnit = 1;
        renderer->size = size;
        renderer->color = color;
        return renderer;
    }

    static Ref<SpriteRenderer> Square(Color color) { return Show(Sprite::Parse("ui/square"), Vec2(100), color); }

    /// Red on the left and blue on the right.
    static Sprite TwoTone() {
        Bitmap bitmap({100, 1}, ToPixel(Color::Blue));
        // The bitmap starts out blue, and the first 50 of its 100 pixels are painted over.
        std::fill_n(bitmap.pixels.begin(), 50, ToPixel(Color::Red));
        return Sprite(Texture::FromBitmap(std::move(bitmap)));
    }

    std::string ColorAt(int x, int y) {
        // Rows count from the top while y points up. (0, 0) is the pixel just right of and above
        // the centre, and both coordinates may run from -100 to 99.
        const Pixel pixel = Drawing::TakePicture(graphics).At(100 + x, 99 - y);
        return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    Ref<Camera> camera = Make<Camera>();
};

/// Stands in for a canvas with a mask.
class ClippingHost : public Drawable {
public:
    Stage GetStage() const override { return {.overlay = true}; }
    // The host draws the renderers below it itself, so they aren't drawn a second time as part of
    // the world.
    bool DrawsDescendants() const override { return true; }
    void Draw(Painter& painter) override {
        // This is the left half of the screen in pixels. The child must exist, as its pointer is
        // used unchecked.
        painter.clip = Rect{{0, 0}, {100, 200}};
        GetComponentInChildren<Renderer>()->Draw(painter);
    }
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDistance) {
    const auto red = Square(Color::Red);
    const auto blue = Square(Color::Blue);
    // With everything equal, the one made later is on top. Each following step lets a stronger
    // rule overturn the one before: nearness, then order, then sorting layer.
    EXPECT_EQ(ColorAt(0, 0), "#0000FF");
    red->GetNode().SetPosition({0, 0, -1});
    EXPECT_EQ(ColorAt(0, 0), "#FF0000");
    blue->sortingOrder = 1;
    EXPECT_EQ(ColorAt(0, 0), "#0000FF");
    red->sortingLayer = SortingLayerNamed("Foreground");
    EXPECT_EQ(ColorAt(0, 0), "#FF0000");
    red->GetNode().layer = 3;
    // Mask 1 lets through layer 0 only, so red on layer 3 vanishes whatever its sorting.
    camera->cullingMask = 1;
    EXPECT_EQ(ColorAt(0, 0), "#0000FF");
    blue->SetEnabled(false);
    EXPECT_EQ(ColorAt(0, 0), "#000000");
}

TEST_F(DrawingTest, AnOverlayDrawsItsOwnRenderersLastAndClippedInTheSameCall) {
    const auto red = Square(Color::Red);
    red->GetNode().SetParent(Make<ClippingHost>()->GetNode());
    // Under an overlay positions are screen pixels, so this is the middle of the screen.
    red->GetNode().SetPosition({100, 100, 0});
    Square(Color::Blue)->sortingOrder = 99;
    EXPECT_EQ(ColorAt(-1, 0), "#FF0000");
    // Red would cover this pixel too, but the clip ends at x = 100, so blue shows through.
    EXPECT_EQ(ColorAt(0, 0), "#0000FF");
    EXPECT_EQ(ColorAt(80, 80), "#000000");
    // Neither the clip nor the change from world to overlay starts a new batch.
    EXPECT_EQ(Count(Drawing::LastList().batches), 1);
}

TEST_F(DrawingTest, AStillPictureIsNotPresentedAgain) {
    const auto square = Square(Color::Red);
    Make<TextRenderer>()->text = "Level 3";
    RunFrames(10);
    // The text is there to show that it, too, settles and doesn't count as a change in each frame.
    EXPECT_EQ(Drawing::PresentedCount(), 1);
    square->color = Color::Blue;
    RunFrames(10);
    EXPECT_EQ(Drawing::PresentedCount(), 2);
    Drawing::Invalidate();
    RunFrames(10);
    EXPECT_EQ(Drawing::PresentedCount(), 3);
}

TEST_F(DrawingTest, WhiteArtOnWhiteLeavesNoFringe) {
    camera->backgroundColor = Color::White;
    Show(Sprite::Parse("effects/star"), Vec2(150))->GetNode().SetLocalEulerAngles({0, 0, 17});
    // The turned edges fall between pixels and get blended. Dark colour leaking in from
    // transparent texels would lower the green, while rounding may cost up to 2.
    EXPECT_GE(std::ranges::min(Drawing::TakePicture(graphics).pixels, {}, &Pixel::g).g, 253);
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsCorners) {
    Show(Sprite::Parse("ui/rounded"), {200, 96});
    // This is 2 pixels from the side and near the top edge, outside the rounded corner. The next
    // point, 36 pixels in, is already filled, so the corner wasn't stretched with the width.
    EXPECT_EQ(ColorAt(-98, 46), "#000000");
    EXPECT_EQ(ColorAt(-64, 46), "#FFFFFF");
}

TEST_F(DrawingTest, MaterialsTintDrainAddScrollAndShine) {
    camera->backgroundColor = Color::Green;
    const auto renderer = Show(TwoTone(), Vec2(100));
    const auto leftWith = [&](const char* property, Vec4 value) {
        // Dropping the material first gives each call a new one, so properties from earlier calls
        // don't add up.
        renderer->material = nullptr;
        renderer->OwnMaterial().SetVector(property, value);
        return ColorAt(-20, 0);
    };
    EXPECT_EQ(leftWith("unknown", Vec4(1)), "#FF0000");
    EXPECT_EQ(leftWith("_BaseColor", {0, 1, 1, 1}), "#000000");
    // Pure red weighs 0.299 in grey, and 0.299 * 255 is about 76, or 4C.
    EXPECT_EQ(leftWith("grey", Vec4(1)), "#4C4C4C");
    EXPECT_EQ(leftWith("additive", Vec4(1)), "#FFFF00");
    // The left probe reads the texture at 0.3 - 0.5 = -0.2, which wraps to 0.8, the blue half. The
    // right one reads 0.7 - 0.5 = 0.2, which is red.
    EXPECT_EQ(leftWith("textureOffset", {-0.5f, 0, 0, 0}), "#0000FF");
    EXPECT_EQ(ColorAt(20, 0), "#FF0000");
    EXPECT_NE(leftWith("shine", Vec4(0.4f)), "#FF0000");
    // The shine is a local band: it changes the left probe but not this point.
    EXPECT_EQ(ColorAt(40, 0), "#0000FF");
}

TEST_F(DrawingTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = std::make_shared<Material>();
    shared->SetFloat("fill", 2);
    const auto renderer = Square(Color::White);
    renderer->material = shared;
    Material& own = renderer->OwnMaterial();
    own.SetFloat("fill", own.GetFloat("fill") + 1);
    // The copy is made once; asking again returns the same object, so references to it stay
    // usable.
    EXPECT_EQ(&renderer->OwnMaterial(), &own);
    EXPECT_EQ(own.GetFloat("fill"), 3);
    EXPECT_EQ(shared->GetFloat("fill"), 2);
}

TEST_F(DrawingTest, SpritesFlipAndShowPartsOfATexture) {
    const auto renderer = Show(TwoTone(), Vec2(100));
    renderer->flipX = true;
    EXPECT_EQ(ColorAt(-20, 0), "#0000FF");
    renderer->sprite = TwoTone().Part({{0, 0}, {50, 1}});
    // The part holds just the red half, so flipping it makes no difference.
    EXPECT_EQ(ColorAt(-20, 0), "#FF0000");
}

TEST_F(DrawingTest, AScaleAnimationIsRasterisedOnlyAFewTimes) {
    const auto ring = Show(Sprite::Parse("board/ring_01"), Vec2(0));
    // About 60 different scales are shown, so rasterising for each would far exceed the 7 uploads
    // allowed below.
    for (float scale = 0.1f; scale < 1; scale += 0.015f) {
        ring->GetNode().SetLocalScale(Vec3(scale));
        RunFrames();
    }
    EXPECT_LE(graphics.uploads, 7);
}

TEST_F(DrawingTest, TextureMemoryStaysBoundedAndThePictureRight) {
    const auto renderer = Square(Color::White);
    for (int i = 0; i < 450; ++i) {
        // Mixing sizes makes the textures uneven. Kept for good, they would take 45 * 300^2 + 405
        // * 70^2, about 6 million pixels, more than twice the limit checked below.
        renderer->size = Vec2(i % 10 == 0 ? 300 : 70);
        renderer->sprite =
            Sprite(Texture::FromSvg(Vec2(100), "0 0 1 1", R"(<rect width="1" height="1" fill="red"/></svg>)"));
        RunFrames();
    }
    EXPECT_LT(graphics.livePixels, 2048 * 1024 + 400'000);
    EXPECT_EQ(ColorAt(0, 0), "#FF0000");
}

TEST_F(DrawingTest, AMeshThatPassesThePerspectiveCameraIsCutAndBadIndexesAreSkipped) {
    camera->orthographic = false;
    const auto floor = Make<MeshRenderer>();
    floor->mesh = std::make_shared<Mesh>();
    // Two corners lie behind the camera at z = -100 and one far ahead, so the triangle must be cut
    // before the perspective division.
    floor->mesh->vertices = {{-500, -10, -500}, {0, -10, 500}, {500, -10, -500}};
    // The second triangle names vertex 7, which doesn't exist, and the final 0 begins a triangle
    // that is never completed.
    floor->mesh->triangles = {0, 1, 2, 0, 1, 7, 0};
    EXPECT_EQ(ColorAt(0, -50), "#FFFFFF");
    EXPECT_EQ(ColorAt(0, 50), "#000000");
    floor->mesh->RecalculateNormals();
    EXPECT_EQ(floor->mesh->normals.at(0), Vec3(0, 1, 0));
}

TEST_F(DrawingTest, ATrailFollowsItsNodeAndFades) {
    const auto trail = Make<TrailRenderer>();
    trail->startWidth = trail->endWidth = 20;
    for (float x = -50; x <= 50; x += 20) {
        trail->GetNode().SetPosition({x, 0, 0});
        RunFrames();
    }
    // The width of 20 reaches 10 to either side of the path, so y = 5 is covered and y = 15 isn't.
    EXPECT_EQ(ColorAt(0, 5), "#FFFFFF");
    EXPECT_EQ(ColorAt(0, 15), "#000000");
    // The node now stands still, so the older points run out and nothing new takes their place.
    RunSeconds(0.5f);
    EXPECT_EQ(ColorAt(0, 5), "#000000");
}

TEST_F(DrawingTest, AbsurdValuesDrawNothingHarmful) {
    // The loop expects no particular picture: it passes if drawing gets through these values.
    // Objects of earlier rounds stay in the world, so the last frames draw all of them together.
    for (const float value : {0.0f, -1.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        Show(Sprite::Parse("ui/panel"), Vec2(value));
        Square(Color::Red)->GetNode().SetLocalScale(Vec3(value));
        const auto text = Make<TextRenderer>();
        text->text = "A";
        text->fontSize = value;
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Engine
