/*
 * Gives lists of sprites and texts a lookup by number that answers a bad index with a fallback,
 * without throwing or logging.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

/// Lists that several views share.

namespace Orvik {

class PresetSpriteDatabase : public DataAsset {
public:
    std::vector<Sprite> sprites;

    const std::vector<Sprite>& Sprites() const { return sprites; }
    // An empty `Sprite` for a bad index looks the same as an empty entry in the list.
    Sprite operator[](int index) const { return HasIndex(sprites, index) ? sprites[index] : Sprite(); }

    ENGINE_TYPE(PresetSpriteDatabase, DataAsset, (sprites))
};

class PresetTextDatabase : public DataAsset {
public:
    std::vector<std::string> texts;

    std::string operator[](int index) const { return HasIndex(texts, index) ? texts[index] : "Not found"; }

    ENGINE_TYPE(PresetTextDatabase, DataAsset, (texts))
};

}  // namespace Orvik
