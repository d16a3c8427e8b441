/*
 * Looks up sprites and texts by number in the asset's lists. Failures are logged and come back as
 * a null sprite or, for the text of an unknown product, an empty string. Reward rows are searched
 * by product kind, and the first match wins.
 */
#include "core/settings/graphic_asset_database.h"

namespace Orvik {

ENGINE_REGISTER(RewardGameAsset, ListSprite, GraphicAssetDatabase);

namespace {

// Lets a lookup log and return its null sprite in one statement.
Sprite Missing(std::string_view error) {
    Log::Error(error);
    return nullptr;
}

Sprite SpriteAt(const std::vector<Sprite>& sprites, int index) {
    // Tested first, so an empty list is logged as such and not as a range error.
    if (sprites.empty()) return Missing("list empty GraphicAssetDatabase");
    if (index >= Count(sprites)) return Missing("out of range GraphicAssetDatabase");
    if (index < 0) return Missing("below zero GraphicAssetDatabase");
    return sprites[index];
}

}  // namespace

Sprite ListSprite::GetSprite(int index) const { return SpriteAt(sprites, index); }
Sprite ListSprite::GetSprite2(int index) const { return SpriteAt(sprites2, index); }
Sprite ListSprite::GetSprite3(int index) const { return SpriteAt(sprites3, index); }

Sprite GraphicAssetDatabase::GetSprite(int spriteListEnum, int index) const {
    if (!HasIndex(spriteLists, spriteListEnum)) return Missing("out of range GraphicAssetDatabase");
    // Reaches only the first of the three lists in a `ListSprite`.
    return spriteLists[spriteListEnum].GetSprite(index);
}

Sprite GraphicAssetDatabase::GetRewardImage(Quantity quantity, int index) const {
    const auto row = std::ranges::find(rewardGameAssets, quantity, &RewardGameAsset::quantity);
    if (row == rewardGameAssets.end()) return Missing("Cannot find RewardGameAsset for " + EnumName(quantity));
    // Negative means not drawn yet, so this is a proper answer and is not logged.
    if (index < 0) return row->randomSprite;
    if (index < Count(row->sprites)) return row->sprites[index];
    return Missing(fmt::format("Not found asset for product{} i={}", EnumName(quantity), index));
}

std::string GraphicAssetDatabase::GetPreviewDescription(Quantity quantity, int index) const {
    const auto row = std::ranges::find(rewardGameAssets, quantity, &RewardGameAsset::quantity);
    if (row == rewardGameAssets.end()) {
        Log::Error("Cannot find RewardGameAsset for" + EnumName(quantity));
        return {};
    }
    // Logged only: the default description is still returned.
    if (index >= Count(row->sprites)) {
        Log::Error(fmt::format("Not found aset for product{} i={}", EnumName(quantity), index));
    }
    return index < 0 ? row->minusOneDescription : row->defaultDescription;
}

}  // namespace Orvik
