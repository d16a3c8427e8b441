/*
 * Sets a text in a box in three steps: ReadGlyphs fills the glyphs, ChooseFontSize breaks them
 * into lines at one or more sizes, and Place gives them positions. BreakLines leaves its advances,
 * lines, font size and total size in the members, so the last size tried is the one that Place
 * uses.
 */
#include "engine/render/text/text_layout.h"

#include "engine/render/text/font.h"
#include "engine/render/text/markup.h"

namespace Engine {
namespace {

/// A box that was sized from a measure must hold that text, rounding errors and all.
constexpr float kSlack = 0.01f;

/// The share of the spare room that lies left of the text, and below it.
Vec2 SharesOf(TextAlignment alignment) {
    // Column and row of a 3 by 3 grid. TopRight is 2, which gives (2, 2) / 2 = (1, 1): all spare
    // room lies left and below.
    const int index = Clamp(static_cast<int>(alignment), 0, static_cast<int>(TextAlignment::BottomRight));
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, float width) {
    TextFormat unshrunk = format;
    // With no smaller size allowed, the full size stands although the box has no height.
    unshrunk.minFontSize = 0;
    TextLayout layout;
    layout.Update(text, unshrunk, {width, 0});
    return layout.Size();
}

void TextLayout::Update(std::string_view text, const TextFormat& format, Vec2 box) {
    if (text == text_ && format == format_ && box == box_) return;
    text_ = text;
    format_ = format;
    box_ = box;
    ReadGlyphs(text, format.richText, glyphs_);
    ChooseFontSize();
    Place();
}

Font& TextLayout::GetFont() const { return format_.font ? *format_.font : Font::Default(); }

Rect TextLayout::Caret(int index) const {
    const Font& font = GetFont();
    // A negative index means the first glyph; end_ is where Place left the pen after the last one.
    const Vec2 pen = index < Count(glyphs_) && !glyphs_.empty() ? glyphs_[std::max(index, 0)].position : end_;
    return {{pen.x, pen.y - font.Baseline() * fontSize_}, {0, font.LineHeight() * fontSize_}};
}

bool TextLayout::BreakLines(float fontSize) {
    Font& font = GetFont();
    const int count = Count(glyphs_);
    for (int i = 0; i < count; ++i) {
        glyphs_[i].advance =
            font.Advance(glyphs_[i].character, i + 1 < count ? glyphs_[i + 1].character : 0) * fontSize;
    }

    fontSize_ = fontSize;
    lines_.clear();
    bool wordsAreWhole = true;
    int start = 0;
    float pen = 0;
    float inked = 0;
    Line lastBreak;
    const auto endLine = [&](Line line) {
        lines_.push_back(line);
        start = line.end;
        pen = inked = 0;
    };
    // With advances of 10 and a box of 35, "ab cd" overflows at c: the line ends after the blank
    // with width 20, and reading resumes at c.
    for (int i = 0; i < count;) {
        const Glyph& glyph = glyphs_[i];
        if (glyph.character == U'\n') {
            endLine({++i, inked});
        } else if (IsBlank(glyph.character)) {
            pen += glyph.advance;
            // The blank belongs to the line it ends, but its room is left out of the width.
            lastBreak = {++i, inked};
        } else if (format_.wrap && i > start && pen + glyph.advance > box_.x + kSlack) {
            wordsAreWhole = wordsAreWhole && lastBreak.end > start;
            endLine(lastBreak.end > start ? lastBreak : Line{i, inked});
            i = start;
        } else {
            inked = pen += glyph.advance;
            ++i;
        }
    }
    // Added even for an empty text, so there is a line to take the maximum of.
    endLine({count, inked});

    size_.x = std::ranges::max(lines_, {}, &Line::width).width;
    // Three lines at a spacing of 1.5 take 1 + 1.5 * 2 = 4 line heights.
    size_.y = font.LineHeight() * fontSize * (1 + format_.lineSpacing * static_cast<float>(LineCount() - 1));
    return wordsAreWhole;
}

bool TextLayout::Fits(float fontSize) {
    // The blank room above and below the letters may stand out of the box.
    const float leading = (GetFont().LineHeight() - 1) * fontSize;
    // BreakLines must run first, as it sets the size compared here. A broken word counts as not
    // fitting.
    return BreakLines(fontSize) && size_.x <= box_.x + kSlack && size_.y - leading <= box_.y + kSlack;
}

// Halves the range between a size that is too large and the best one known; from 12 to 48, seven
// halvings leave about 0.3. The minimum is accepted untested, and the final BreakLines is needed
// because the last size tried may not be the chosen one.
void TextLayout::ChooseFontSize() {
    constexpr int kHalvings = 7;
    float tooLarge = format_.fontSize;
    float chosen = format_.minFontSize;
    if (Fits(tooLarge) || !(chosen > 0 && chosen < tooLarge)) return;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (chosen + tooLarge) / 2;
        (Fits(middle) ? chosen : tooLarge) = middle;
    }
    // Whole sizes let labels that shrink share their glyph rasters.
    BreakLines(std::max(std::floor(chosen), format_.minFontSize));
}

void TextLayout::Place() {
    const Font& font = GetFont();
    const Vec2 shares = SharesOf(format_.alignment);
    corner_ = (box_ - size_) * shares;

    // Goes from the top of the text block down to the first baseline.
    float baseline = corner_.y + size_.y - (font.LineHeight() - font.Baseline()) * fontSize_;
    int index = 0;
    for (const Line& line : lines_) {
        // Each line is aligned by its own width, not by that of the widest.
        end_ = {(box_.x - line.width) * shares.x, baseline};
        for (; index < line.end; ++index) {
            glyphs_[index].position = end_;
            end_.x += glyphs_[index].advance;
        }
        baseline -= font.LineHeight() * fontSize_ * format_.lineSpacing;
    }
}

}  // namespace Engine
