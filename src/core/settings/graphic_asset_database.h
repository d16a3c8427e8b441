#pragma once

#include "economy/products/product.h"
#include "engine/render/sprite.h"

namespace Orvik {

/// How one kind of product is shown.
struct RewardGameAsset {
    Quantity quantity = Quantity::Gold;
    /// This and `minusOneDescription` are for a product whose index is still to be drawn.
    Sprite randomSprite;
    /// By the product's index.
    std::vector<Sprite> sprites;
    std::string defaultDescription;
    std::string minusOneDescription;

    ENGINE_RECORD(RewardGameAsset, (quantity, randomSprite, sprites, defaultDescription, minusOneDescription))
};

struct ListSprite {
    std::vector<Sprite> sprites;
    std::vector<Sprite> sprites2;
    std::vector<Sprite> sprites3;

    Sprite GetSprite(int index) const;
    Sprite GetSprite2(int index) const;
    Sprite GetSprite3(int index) const;

    ENGINE_RECORD(ListSprite, (sprites, sprites2, sprites3))
};

/// The pictures that are chosen by number. What is not found is logged, and the answer is then null or empty.
class GraphicAssetDatabase : public DataAsset {
public:
    std::vector<Sprite> avatarSprites;
    std::vector<RewardGameAsset> rewardGameAssets;
    /// Indexed by the game's sprite-list keys.
    std::vector<ListSprite> spriteLists;

    Sprite GetSprite(int spriteListEnum, int index) const;
    Sprite GetRewardImage(const Product& product) const { return GetRewardImage(product.quantity, product.index); }
    Sprite GetRewardImage(Quantity quantity, int index) const;
    std::string GetPreviewDescription(Quantity quantity, int index) const;

    ENGINE_TYPE(GraphicAssetDatabase, DataAsset, (avatarSprites, rewardGameAssets, spriteLists))
};

}  // namespace Orvik
