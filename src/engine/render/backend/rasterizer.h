#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/backend/bitmap.h"

namespace Engine {

/// A white glyph.
struct GlyphBitmap {
    Bitmap bitmap;
    /// Where the pen stands on the baseline, in pixels from the top left.
    Vec2Int pen{0};
};

/// An open font file. Measures are fractions of the font size.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual float Ascent() const = 0;
    /// Positive, below the baseline.
    virtual float Descent() const = 0;
    virtual float CapHeight() const = 0;
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    /// `size` is the font size in pixels, across and down.
    virtual GlyphBitmap Rasterize(char32_t character, Vec2 size) = 0;
};

/// Turns files into pixels. It needs no display, so text measures the same with and without one.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// Raises `DataError` for a file that is not a font.
    virtual std::unique_ptr<Typeface> OpenTypeface(const std::filesystem::path& file) = 0;
    /// At the width and height of its root; nothing for a broken document.
    virtual std::optional<Bitmap> RasterizeSvg(std::string_view document) = 0;
    /// Nothing unless the bytes are a PNG or JPEG picture.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    /// Raises `std::runtime_error` when the file cannot be written.
    virtual void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

}  // namespace Engine
