/*
 * Matches a product against a pattern: a field is compared only when its flag is on, so with no
 * flags every product matches.
 */
#include "economy/products/product_records.h"

namespace Orvik {

ENGINE_REGISTER(ListProduct, ProductValue, ProductUnlock, ProductAssetBind, ProductBind);

bool ProductBind::Valid(const Product& product) const {
    return (!bindQuantity || quantity == product.quantity) && (!bindIndex || index == product.index) &&
           (!bindParameter || parameter == product.parameter);
}

}  // namespace Orvik
