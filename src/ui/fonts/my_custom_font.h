#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Orvik {

struct MyCustomFontCharacter {
    /// The ASCII code.
    int index = 0;
    Sprite sprite;
    /// Shifts this glyph, and those after it, to the right.
    float adjustSpacing = 0;

    ENGINE_RECORD(MyCustomFontCharacter, (index, sprite, adjustSpacing))
};

/// A glyph with its measures.
class MyCustomFontCharacterData {
public:
    MyCustomFontCharacter Data;

    explicit MyCustomFontCharacterData(const MyCustomFontCharacter& character)
        : Data(character), height_(character.sprite.Size().y), ratio_(SafeDivide(character.sprite.Size().x, height_)) {}

    float GetWidth(float fontHeight) const { return ratio_ * fontHeight; }
    float GetSpacing(float fontHeight, float spacing) const {
        return ratio_ * SafeDivide(fontHeight, height_) * spacing;
    }
    float GetAdjustSpacing(float fontHeight) const { return GetSpacing(fontHeight, Data.adjustSpacing); }

private:
    float height_;
    float ratio_;
};

/// A font of sprites.
class MyCustomFont : public DataAsset {
public:
    using Glyphs = std::unordered_map<int, MyCustomFontCharacterData>;

    std::vector<MyCustomFontCharacter> characters;

    /// By code; built once, on first use. A code that is listed twice raises `std::invalid_argument`.
    const Glyphs& CharactersData();
    void Init() { CharactersData(); }
    void Reload() { CharactersData(); }

private:
    std::optional<Glyphs> charactersData_;

    ENGINE_TYPE(MyCustomFont, DataAsset, (characters))
};

}  // namespace Orvik
