/*
 * Turns PNG, JPEG and SVG data and the glyphs of fonts into the engine's premultiplied bitmaps,
 * and writes such bitmaps as PNG files. Whatever SDL's libraries load or draw comes as a surface
 * and passes through `TakeBitmap`. A typeface opens its file twice: one handle stays at a large
 * fixed size for measuring, the other is resized for drawing, so neither use disturbs the other.
 * Measures are returned as shares of the font size.
 */
#include "platform/sdl/sdl_rasterizer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/sdl_pixels.h"

namespace Platform {
namespace {

using Engine::Bitmap;
using Engine::Pixel;
using Engine::Vec2;
using Engine::Vec2Int;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The stream reads the bytes in place, so they must outlive it. Empty input gives a null stream,
// which the callers check for.
Stream StreamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), Engine::Count(bytes)), SDL_RWclose};
}

/// Frees the surface.
std::optional<Bitmap> TakeBitmap(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads the old surface before `reset` frees it. If it fails, the surface
        // is null and the next check returns nothing.
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // A surface's rows may be padded, so each one is found through the pitch and not through
        // the width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::transform(row, row + surface->w, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

// `pen` is the glyph's origin measured from the bitmap's top left corner, and is returned measured
// from the ink's. `max` lies one past the last inked pixel: ink in columns 2 to 4 and rows 5 to 9
// gives a 3 × 5 bitmap, and a pen at (2, 20) becomes (0, 15).
Engine::GlyphBitmap CroppedToInk(const Bitmap& bitmap, Vec2Int pen) {
    Vec2Int min = bitmap.size;
    Vec2Int max(0);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            min = glm::min(min, Vec2Int(x, y));
            max = glm::max(max, Vec2Int(x + 1, y + 1));
        }
    }
    // Without ink `min` is still the full size and `max` zero. The negative difference is raised
    // to 0, which gives an empty bitmap.
    Bitmap ink(glm::max(max - min, 0));
    for (int y = 0; y < ink.size.y; ++y) {
        for (int x = 0; x < ink.size.x; ++x) ink.At(x, y) = bitmap.At(min.x + x, min.y + y);
    }
    return {std::move(ink), pen - min};
}

/// Keeps SDL_ttf running; it counts its users.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

class SdlTypeface final : public Engine::Typeface {
public:
    explicit SdlTypeface(const std::filesystem::path& file) : measuring_(Open(file)), drawing_(Open(file)) {
        capHeight_ = Share(MetricsOf(*measuring_, U'H').top);
    }

    float Ascent() const override { return Share(TTF_FontAscent(measuring_.get())); }
    // SDL_ttf gives the descent as a negative number below the baseline; here it becomes positive.
    float Descent() const override { return Share(-TTF_FontDescent(measuring_.get())); }
    float CapHeight() const override { return capHeight_; }
    float Advance(char32_t character) override { return Share(MetricsOf(*measuring_, character).advance); }

    /// SDL_ttf applies a modern font's kerning only when it sets a text, so this is what setting the pair saves.
    float Kerning(char32_t left, char32_t right) override {
        // From this value on a character may not be a single 16-bit unit, which is what the text
        // for measuring is made of. Such pairs get no kerning.
        constexpr char32_t kFirstSurrogate = 0xD800;
        // An f forms ligatures, which are no kerning.
        if (left >= kFirstSurrogate || right >= kFirstSurrogate || left == U'f') return 0;
        const auto a = static_cast<Uint16>(left);
        const auto b = static_cast<Uint16>(right);
        // The advances of letters and spaces cancel out, and the kerning is left. With spaces of
        // 250, letters of 700 and 650 and a kerning of −80, this is 1770 − 1200 − 1150 + 500 =
        // −80, or −0.08 of the font size.
        return Share(WidthBetweenSpaces(a, b) - WidthBetweenSpaces(a) - WidthBetweenSpaces(b) + WidthBetweenSpaces());
    }

    Engine::GlyphBitmap Rasterize(char32_t character, Vec2 size) override {
        // Point sizes are whole numbers; resolutions give the fractions, and the two axes.
        constexpr int kPoints = 18;
        // A point is 1/72 inch, so 18 points at 4 dots per wanted pixel give just that many
        // pixels: 20 pixels ask for 80 dots per inch, and 18 × 80 / 72 = 20. Rounding to whole
        // dots leaves steps of a quarter pixel.
        constexpr float kDotsPerPixel = 72.0f / kPoints;
        if (std::exchange(drawingSize_, size) != size) {
            TTF_SetFontSizeDPI(drawing_.get(), kPoints, Engine::RoundToInt(size.x * kDotsPerPixel),
                               Engine::RoundToInt(size.y * kDotsPerPixel));
        }
        // In white, each premultiplied colour channel equals the alpha, so all four hold the
        // glyph's coverage.
        const std::optional<Bitmap> line =
            TakeBitmap(TTF_RenderGlyph32_Blended(drawing_.get(), character, {255, 255, 255, 255}));
        if (!line) return {};
        const Metrics metrics = MetricsOf(*drawing_, character);
        // Ink that reaches left of the origin moves the pen right: a left edge of −3 puts it at x
        // = 3, one of 4 leaves it at 0. The baseline lies below the top by the ascent, or by the
        // glyph's own height above it if that is more.
        return CroppedToInk(*line, {std::max(-metrics.left, 0), std::max(TTF_FontAscent(drawing_.get()), metrics.top)});
    }

private:
    /// Measures come in whole pixels, so they are taken at a size where those are fine enough.
    static constexpr int kMeasuringSize = 1000;

    struct Metrics {
        int left = 0;
        int top = 0;
        int advance = 0;
    };

    static FontHandle Open(const std::filesystem::path& file) {
        FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
        if (!font) throw Engine::DataError(fmt::format("{}: {}", file.string(), TTF_GetError()));
        // Hinting bends outlines to the pixel grid of one size, and measures taken that way would
        // not hold for others.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    static Metrics MetricsOf(TTF_Font& font, char32_t character) {
        Metrics metrics;
        TTF_GlyphMetrics32(&font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

    /// The spaces keep overhanging ink out of the width.
    int WidthBetweenSpaces(std::same_as<Uint16> auto... characters) const {
        const Uint16 text[] = {' ', characters..., ' ', 0};
        int width = 0;
        TTF_SizeUNICODE(measuring_.get(), text, &width, nullptr);
        return width;
    }

    static float Share(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    // Declared before the fonts, so the library starts before they are opened and stops after they
    // are closed.
    FontLibrary library_;
    FontHandle measuring_;
    FontHandle drawing_;
    Vec2 drawingSize_{0};
    float capHeight_ = 0;
};

}  // namespace

std::unique_ptr<Engine::Typeface> SdlRasterizer::OpenTypeface(const std::filesystem::path& file) {
    return std::make_unique<SdlTypeface>(file);
}

std::optional<Bitmap> SdlRasterizer::RasterizeSvg(std::string_view document) {
    const Stream stream = StreamOf(document);
    return stream ? TakeBitmap(IMG_LoadSVG_RW(stream.get())) : std::nullopt;
}

std::optional<Bitmap> SdlRasterizer::Decode(std::string_view bytes) {
    const Stream stream = StreamOf(bytes);
    if (!stream) return std::nullopt;
    // Both tests put the stream back where it was, so the next test and the loader start at the
    // first byte. Other formats are turned down.
    if (IMG_isPNG(stream.get())) return TakeBitmap(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return TakeBitmap(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

void SdlRasterizer::WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows these pixels and does not copy them, so they are declared first and
    // outlive it. The caller's bitmap stays premultiplied.
    std::vector<Pixel> pixels = bitmap.pixels;
    std::ranges::transform(pixels, pixels.begin(), Unpremultiplied);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                             PitchOf(bitmap), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace Platform
