#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace Engine {

/// Fills `glyphs` with the characters of a UTF-8 text and their colours. A broken sequence gives U+FFFD, and what only
/// looks like a tag stays text.
void ReadGlyphs(std::string_view text, bool richText, std::vector<TextLayout::Glyph>& glyphs);

}  // namespace Engine
