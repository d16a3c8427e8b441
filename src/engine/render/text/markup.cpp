/*
 * Turns a text into glyphs in one pass from front to back. ReadGlyphs offers what stands between
 * angle brackets to ApplyTag, which either acts on it or refuses it, and a refused tag is read on
 * as plain characters. Open colours form a stack, whose top colours the characters that follow.
 */
#include "engine/render/text/markup.h"

#include <cctype>

#include "engine/text/utf8.h"

namespace Engine {
namespace {

std::optional<Color> ColorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", Color::White}, {"black", Color::Black}, {"grey", Color::Grey},     {"red", Color::Red},
        {"green", Color::Green}, {"blue", Color::Blue},   {"yellow", Color::Yellow}, {"orange", {1, 0.5f, 0, 1}},
    };
    // Accepts "red" in quotes too. The length check keeps a lone quote from counting as both ends.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    for (const auto& [known, color] : kNames) {
        if (name == known) return color;
    }
    // A # with 6 or 8 hex digits; anything else is refused before it reaches Color::Parse.
    const bool isHex = (name.size() == 7 || name.size() == 9) && name.front() == '#' &&
                       std::ranges::all_of(name.substr(1), [](unsigned char c) { return std::isxdigit(c) != 0; });
    return isHex ? std::optional(Color::Parse(name)) : std::nullopt;
}

/// Acts on what stands between the angle brackets; false when that is no tag.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors, std::vector<TextLayout::Glyph>& glyphs) {
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
        const std::optional<Color> color = ColorNamed(tag.substr(kColor.size()));
        if (color) colors.push_back(*color);
        return color.has_value();
    }
    // A closing tag with nothing open changes no colour, yet still counts as a tag and is dropped.
    if (tag == "/color" && !colors.empty()) colors.pop_back();
    if (tag == "br") glyphs.push_back({.character = U'\n'});
    return tag == "/color" || tag == "br" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
}

}  // namespace

void ReadGlyphs(std::string_view text, bool richText, std::vector<TextLayout::Glyph>& glyphs) {
    glyphs.clear();
    std::vector<Color> colors;
    while (!text.empty()) {
        // Without a closing bracket the < is an ordinary character. In "a < b > c" the piece " b "
        // is refused, so only the < is taken and reading goes on behind it.
        const std::size_t close = richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), colors, glyphs)) {
            text.remove_prefix(close + 1);
            continue;
        }
        glyphs.push_back({.character = Utf8::TakeCharacter(text)});
        if (!colors.empty()) glyphs.back().color = colors.back();
    }
}

}  // namespace Engine
