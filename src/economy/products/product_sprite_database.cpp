/*
 * Finds the picture and text of a product by scanning the rows in list order.
 */
#include "economy/products/product_sprite_database.h"

namespace Orvik {

ENGINE_REGISTER(ProductSprite, ProductSpriteDatabase);

const ProductSprite* ProductSpriteDatabase::GetData(const Product& key, int& index, bool includeParameter) const {
    const auto found = std::ranges::find_if(sprites, [&](const ProductSprite& row) {
        return row.quantity == key.quantity && row.index == key.index &&
               (!includeParameter || row.parameter == key.parameter);
    });
    index = found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
    // The pointer leads into sprites, so it must not be kept across a change to that vector.
    return index < 0 ? nullptr : &*found;
}

}  // namespace Orvik
