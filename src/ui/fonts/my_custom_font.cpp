/*
 * Builds a font's lookup table from its list of glyphs on first demand and keeps it.
 */
#include "ui/fonts/my_custom_font.h"

namespace Orvik {

ENGINE_REGISTER(MyCustomFontCharacter, MyCustomFont);

const MyCustomFont::Glyphs& MyCustomFont::CharactersData() {
    if (charactersData_) return *charactersData_;

    // Filled apart from the cache, so that a throw on a duplicate leaves no half-built table
    // behind.
    Glyphs glyphs;
    for (const MyCustomFontCharacter& character : characters) {
        if (!glyphs.try_emplace(character.index, character).second) {
            throw std::invalid_argument(fmt::format("font {} has the code {} twice", AssetName(), character.index));
        }
    }
    return charactersData_.emplace(std::move(glyphs));
}

}  // namespace Orvik
