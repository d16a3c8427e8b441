#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace Engine {

class Font;

ENGINE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What decides where the glyphs of a text go.
struct TextFormat {
    float fontSize = 48;
    /// When above 0, the text shrinks as far as this size to fit its box.
    float minFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    /// Breaks lines at the width of the box: between words, or inside a word that is too long by itself.
    bool wrap = false;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
    /// Reads `<color=#RRGGBB>` (or a name such as `red`), `</color>` and `<br>`, and drops `<b>` and `<i>`.
    bool richText = true;
    /// Null for the app's own.
    Font* font = nullptr;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// How a text is painted. The alpha of `color` fades all of it.
struct TextPaint {
    Color color = Color::White;
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Black.WithAlpha(0.35f);
};

/// A UTF-8 text set in a box. Positions are measured from the bottom left of the box.
class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;
        /// The pen, on the baseline.
        Vec2 position{0};
        float advance = 0;
        /// From markup.
        std::optional<Color> color;
    };

    /// The size that a text takes at its full font size, wrapped at `width` if the format wraps.
    static Vec2 Measure(std::string_view text, const TextFormat& format, float width);

    /// Does nothing when all three are as they were, so it can be called every frame.
    void Update(std::string_view text, const TextFormat& format, Vec2 box);

    /// One for each character, blanks and line breaks included.
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    Font& GetFont() const;
    /// After shrinking.
    float FontSize() const { return fontSize_; }
    /// The widest line, by the height of all lines.
    Vec2 Size() const { return size_; }
    /// Where those lines stand.
    Rect Bounds() const { return {corner_, size_}; }
    int LineCount() const { return Count(lines_); }
    /// The upright line, of no width, before the glyph at `index`; after the last one for any larger index.
    Rect Caret(int index) const;

private:
    struct Line {
        int end = 0;
        float width = 0;
    };

    /// False when a word had to be broken.
    bool BreakLines(float fontSize);
    bool Fits(float fontSize);
    void ChooseFontSize();
    void Place();

    std::string text_;
    TextFormat format_;
    Vec2 box_{-1};

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Vec2 size_{0};
    Vec2 corner_{0};
    Vec2 end_{0};
};

}  // namespace Engine
