#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/graphics.h"
#include "engine/render/frame/shelf_packer.h"

namespace Engine {

class Font;
class Texture;

/// Where a raster lies: a point (u, v) of it, from its bottom left, is at `origin + (u, v) * extent` on the texture.
struct AtlasRegion {
    GpuTexture* texture = nullptr;
    Vec2 origin{0};
    Vec2 extent{0};
};

/// Keeps rasters of pictures and glyphs at the sizes they are shown.
///
/// All small ones share one page, so that they cost one draw call. A full page is wiped and fills again with what is
/// still in view. Large ones have textures of their own, which are dropped when they are out of view and over budget.
class Atlas {
public:
    /// A way to recolour a picture.
    struct Tone {
        float grey = 0;
        bool white = false;
    };

    struct Raster {
        AtlasRegion region;
        /// For a glyph: the rectangle to draw it in, from the pen, in fractions of the font size.
        Rect bounds;
    };

    explicit Atlas(Graphics& graphics) : graphics_(graphics) {}

    /// The regions of earlier frames are void after this.
    void BeginFrame(Vec2Int screenSize);
    /// Whether any texture changed in this frame.
    bool Changed() const { return changed_; }

    const AtlasRegion& White() const { return white_; }
    /// Unless `exact`, a raster of a similar size will do, so that a changing size is not rasterised in every frame.
    AtlasRegion Picture(const Texture& texture, Tone tone, Vec2 pixels, bool exact);
    /// `fontSize` and `outline` are in pixels.
    Raster Glyph(Font& font, char32_t character, float fontSize, float outline, bool exact);

private:
    struct Entry {
        Vec2 size{0};
        Raster raster;
        /// Null for one on the page.
        std::unique_ptr<GpuTexture> texture;
        std::int64_t pixelCount = 0;
        std::int64_t lastUsed = 0;
        /// It belongs on the page, which had no room.
        bool overflowed = false;
    };

    /// The rasters of one picture or glyph.
    using Sizes = std::vector<Entry>;

    const Entry* Find(Sizes& sizes, Vec2 size, bool exact) const;
    static Vec2 SizeToMake(const Sizes& sizes, Vec2 size, bool exact);
    Entry Store(Vec2 size, const Bitmap& bitmap);
    void StartPage(Vec2Int size);
    void Evict(std::int64_t budget);
    template <class Predicate>
    void Drop(Predicate predicate);

    Graphics& graphics_;
    std::unique_ptr<GpuTexture> page_;
    ShelfPacker packer_;
    AtlasRegion white_;
    std::unordered_map<std::uint64_t, Sizes> rasters_;
    std::int64_t frame_ = 0;
    std::int64_t pageStarted_ = 0;
    std::int64_t loosePixels_ = 0;
    bool pageIsFull_ = false;
    bool changed_ = false;
};

}  // namespace Engine
