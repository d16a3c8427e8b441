#pragma once

#include "economy/products/product.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Orvik {

struct ProductSprite : Product {
    using Product::Product;

    Sprite sprite;
    std::string text;

    ENGINE_TYPE(ProductSprite, Product, (sprite, text))
};

/// The picture and the name of each product.
class ProductSpriteDatabase : public DataAsset {
public:
    std::vector<ProductSprite> sprites;

    /// The first row of the key's kind and index, with its position in `index`; null and -1 when there is none.
    const ProductSprite* GetData(const Product& key, int& index, bool includeParameter = false) const;

    ENGINE_TYPE(ProductSpriteDatabase, DataAsset, (sprites))
};

}  // namespace Orvik
