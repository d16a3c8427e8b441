#include "engine/render/frame/atlas.h"

#include <bit>

#include "engine/render/frame/bitmap_filters.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kMaxTextureSide = 4096;
constexpr int kPageWidth = 2048;
/// Rasters are made at the size they are shown, so the first page is given about two screens of pixels: what is in
/// view and what was just before. A page that fills up too soon grows.
constexpr std::int64_t kScreensOnFirstPage = 2;
constexpr int kLeastPageHeight = 512;
/// A page that fills up in fewer frames is too small for what is in view.
constexpr int kShortestPageLife = 300;
/// A raster that would take a larger share of the page's height or area gets a texture of its own.
constexpr int kPageHeightShare = 4;
constexpr int kPageAreaShare = 20;
/// Textures of their own may hold this many screens of pixels before those out of view are dropped.
constexpr int kLooseScreens = 4;

/// The range of raster pixels to a screen pixel that looks right on something that moves.
constexpr float kLeastDensity = 0.8f;
constexpr float kMostDensity = 2.5f;
/// What is growing is rasterised this much ahead.
constexpr float kHeadroom = 1.5f;

constexpr float kGreySteps = 8;
constexpr float kMaxFontSize = 400;
constexpr float kFontSizeSteps = 4;
/// Outlines are counted in these fractions of the font size, up to a quarter of it.
constexpr int kOutlineSteps = 128;
/// Glyphs stand between pixels to keep their spacing even; twice the columns keep them sharp there.
constexpr Vec2 kGlyphOversampling(2, 1);

std::uint64_t KeyOf(bool glyph, std::uint32_t id, int variant) {
    return std::uint64_t{id} << 32 | static_cast<std::uint64_t>(variant) << 1 | glyph;
}

Vec2 Limited(Vec2 size, Vec2 most) { return {Clamp(size.x, 1, most.x), Clamp(size.y, 1, most.y)}; }

AtlasRegion RegionOf(GpuTexture& texture, Vec2Int textureSize, Vec2Int topLeft, Vec2Int size) {
    const Vec2 whole(textureSize);
    return {&texture, Vec2(topLeft.x, topLeft.y + size.y) / whole, Vec2(size.x, -size.y) / whole};
}

}  // namespace

void Atlas::BeginFrame(Vec2Int screenSize) {
    const std::int64_t screenPixels = std::int64_t{screenSize.x} * screenSize.y;
    ++frame_;
    changed_ = false;

    Vec2Int size = packer_.PageSize();
    if (!page_) {
        const auto rows =
            static_cast<std::uint64_t>(std::max<std::int64_t>(kScreensOnFirstPage * screenPixels / kPageWidth, 1));
        StartPage({kPageWidth, Clamp(static_cast<int>(std::bit_ceil(rows)), kLeastPageHeight, kPageWidth)});
    } else if (pageIsFull_ && frame_ - pageStarted_ >= kShortestPageLife) {
        StartPage(size);
    } else if (pageIsFull_ && size.y < kMaxTextureSide) {
        (size.y < size.x ? size.y : size.x) *= 2;
        StartPage(size);
    }
    Evict(kLooseScreens * screenPixels);
}

AtlasRegion Atlas::Picture(const Texture& texture, Tone tone, Vec2 pixels, bool exact) {
    const int grey = RoundToInt(Clamp01(tone.grey) * kGreySteps);
    const Vec2 most = glm::clamp(texture.Size() * texture.MaxScale(), 1.0f, static_cast<float>(kMaxTextureSide));
    const Vec2 size = glm::round(Limited(pixels, most));

    Sizes& sizes = rasters_[KeyOf(false, texture.Id(), grey << 1 | tone.white)];
    if (const Entry* entry = Find(sizes, size, exact)) return entry->raster.region;

    const Vec2 made = glm::round(Limited(SizeToMake(sizes, size, exact), most));
    Bitmap bitmap = texture.Rasterize(Vec2Int(made));
    if (grey > 0) DrainColor(bitmap, static_cast<float>(grey) / kGreySteps);
    if (tone.white) MakeWhite(bitmap);
    return sizes.emplace_back(Store(made, bitmap)).raster.region;
}

Atlas::Raster Atlas::Glyph(Font& font, char32_t character, float fontSize, float outline, bool exact) {
    const auto stepped = [](Vec2 size) {
        return glm::round(Limited(size, Vec2(kMaxFontSize)) * kFontSizeSteps) / kFontSizeSteps;
    };
    const int outlineSteps = Clamp(RoundToInt(SafeDivide(outline, fontSize) * kOutlineSteps), 0, kOutlineSteps / 4);
    const Vec2 size = stepped(Vec2(fontSize));

    Sizes& sizes = rasters_[KeyOf(true, character, font.Id() * kOutlineSteps + outlineSteps)];
    if (const Entry* entry = Find(sizes, size, exact)) return entry->raster;

    const Vec2 made = stepped(SizeToMake(sizes, size, exact));
    const Vec2 em = made * kGlyphOversampling;
    const GlyphBitmap glyph = font.Rasterize(character, em);
    const Vec2 radius = em * static_cast<float>(outlineSteps) / static_cast<float>(kOutlineSteps);
    const Vec2Int margin = Vec2Int(glm::ceil(radius)) + 2;
    const Bitmap bitmap = Thickened(glyph.bitmap, radius, margin);

    Entry& entry = sizes.emplace_back(Store(made, bitmap));
    const Vec2Int pen = glyph.pen + margin;
    entry.raster.bounds = {Vec2(-pen.x, pen.y - bitmap.size.y) / em, Vec2(bitmap.size) / em};
    return entry.raster;
}

const Atlas::Entry* Atlas::Find(Sizes& sizes, Vec2 size, bool exact) const {
    Entry* best = nullptr;
    float bestDensity = 0;
    for (Entry& entry : sizes) {
        if (entry.size == size) {
            best = &entry;
            break;
        }
        const float density = std::min(entry.size.x / size.x, entry.size.y / size.y);
        if (exact || density < kLeastDensity || density > kMostDensity) continue;
        // The smallest that is not magnified, or else the largest.
        if (bestDensity < 1 ? density > bestDensity : density >= 1 && density < bestDensity) {
            best = &entry;
            bestDensity = density;
        }
    }
    if (best) best->lastUsed = frame_;
    return best;
}

Vec2 Atlas::SizeToMake(const Sizes& sizes, Vec2 size, bool exact) {
    const auto isSmaller = [&](const Entry& entry) { return entry.size.x < size.x || entry.size.y < size.y; };
    return !exact && !sizes.empty() && std::ranges::all_of(sizes, isSmaller) ? size * kHeadroom : size;
}

Atlas::Entry Atlas::Store(Vec2 size, const Bitmap& bitmap) {
    changed_ = true;
    Entry entry{.size = size, .lastUsed = frame_};
    const Vec2Int page = packer_.PageSize();
    const bool isSmall = bitmap.size.x <= page.x / 2 && bitmap.size.y <= page.y / kPageHeightShare &&
                         Count(bitmap.pixels) <= page.x * page.y / kPageAreaShare;
    if (isSmall) {
        if (const std::optional<Vec2Int> place = packer_.Place(bitmap.size + 2)) {
            page_->Upload(*place, WithRepeatedEdge(bitmap));
            entry.raster.region = RegionOf(*page_, page, *place + 1, bitmap.size);
            return entry;
        }
        pageIsFull_ = true;
    }
    entry.texture = graphics_.CreateTexture(bitmap.size);
    entry.texture->Upload(Vec2Int(0), bitmap);
    entry.raster.region = RegionOf(*entry.texture, bitmap.size, Vec2Int(0), bitmap.size);
    entry.pixelCount = Count(bitmap.pixels);
    entry.overflowed = isSmall;
    loosePixels_ += entry.pixelCount;
    return entry;
}

void Atlas::StartPage(Vec2Int size) {
    Drop([](const Entry& entry) { return !entry.texture || entry.overflowed; });
    if (size != packer_.PageSize()) page_ = graphics_.CreateTexture(size);
    packer_ = ShelfPacker(size);
    pageStarted_ = frame_;
    pageIsFull_ = false;

    const AtlasRegion white = Store(Vec2(1), Bitmap(Vec2Int(1), {255, 255, 255, 255})).raster.region;
    white_ = {white.texture, white.origin + white.extent * 0.5f, Vec2(0)};
}

void Atlas::Evict(std::int64_t budget) {
    while (loosePixels_ > budget) {
        std::int64_t oldest = frame_;
        for (const auto& [key, sizes] : rasters_) {
            for (const Entry& entry : sizes) {
                if (entry.texture) oldest = std::min(oldest, entry.lastUsed);
            }
        }
        if (oldest >= frame_ - 1) return;
        Drop([&](const Entry& entry) { return entry.texture && entry.lastUsed == oldest; });
    }
}

template <class Predicate>
void Atlas::Drop(Predicate predicate) {
    for (auto& [key, sizes] : rasters_) {
        for (const Entry& entry : sizes) loosePixels_ -= predicate(entry) ? entry.pixelCount : 0;
        std::erase_if(sizes, predicate);
    }
    std::erase_if(rasters_, [](const auto& item) { return item.second.empty(); });
}

}  // namespace Engine
