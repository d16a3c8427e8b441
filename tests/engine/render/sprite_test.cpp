/*
 * Parses sprites by name from the shipped art and checks their measures, the names and bytes that
 * are refused, and that the vector pictures draw something.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using SpriteTest = WorldTest;

TEST_F(SpriteTest, TakesItsMeasuresFromTheRootOfItsFile) {
    const Sprite panel = Sprite::Parse("ui/panel");
    EXPECT_EQ(panel.Size(), Vec2(240, 260));
    EXPECT_EQ(panel.Slice(), (Borders{80, 80, 80, 110}));
    EXPECT_EQ(panel, Sprite::Parse(panel.ToText()));
    EXPECT_EQ(Sprite::Parse("board/peg").Pivot(), Vec2(0.5f, 0.05f));
    // The numbers after the @ are x, y, width and height. The picture is 240 wide, so from x = 200
    // the asked width of 100 is cut to 40.
    EXPECT_EQ(Sprite::Parse("ui/panel@200 10 100 20").Area(), (Rect{{200, 10}, {40, 20}}));
}

TEST_F(SpriteTest, WhatIsNoPictureIsRefused) {
    // An area needs four numbers and has to start inside the picture: x = 900 lies beyond the
    // width of 240, so nothing is left to cut to.
    for (const char* name : {"ui/nothing", "ui/panel@1 2 3", "ui/panel@900 0 5 5"}) {
        EXPECT_THROW(Sprite::Parse(name), DataError) << name;
    }
    EXPECT_FALSE(Texture::Decode(""));
    EXPECT_FALSE(Texture::Decode("\x89PNG\r\n\x1a\n and no more"));
}

TEST_F(SpriteTest, EveryShippedPictureHasInk) {
    const std::filesystem::path art = Assets::Find("art/ui/panel.svg")->parent_path().parent_path();
    for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.path().extension() != ".svg") continue;
        const std::string name = file.path().lexically_relative(art).replace_extension().string();
        const Bitmap bitmap = Sprite::Parse(name).GetTexture()->Rasterize({64, 48});
        EXPECT_EQ(bitmap.size, Vec2Int(64, 48)) << name;
        // The alpha member serves as the predicate, so one pixel that is not fully transparent is
        // enough.
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, &Pixel::a)) << name;
    }
}

}  // namespace
}  // namespace Engine
