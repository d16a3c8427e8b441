#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/backend/rasterizer.h"

namespace Engine {

/// Takes room but leaves no ink, and a line may end at it.
constexpr bool IsBlank(char32_t character) { return character <= U' '; }

/// A typeface, with its measures remembered. They are fractions of the font size.
class Font {
public:
    /// The asset `fonts/<file>`, opened once; the app's own typeface for an empty name. Raises `DataError` when the
    /// file is missing.
    static Font& Named(std::string_view file);
    static Font& Default() { return Named({}); }

    Font(std::string_view file, int id);

    /// Tells it from the other fonts of this run.
    int Id() const { return id_; }
    float LineHeight() const { return face_->Ascent() + face_->Descent(); }
    /// From the bottom of a line up to its baseline. It puts capitals and digits in the middle of the line.
    float Baseline() const { return (LineHeight() - face_->CapHeight()) / 2; }
    /// From a character to the next one, which is 0 at the end of a text.
    float Advance(char32_t character, char32_t next);
    GlyphBitmap Rasterize(char32_t character, Vec2 size) { return face_->Rasterize(character, size); }

private:
    int id_;
    std::unique_ptr<Typeface> face_;
    std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace Engine
