/*
 * Implements the product retrievers that need more than a plain read: writing to a shared slot and
 * combining a product with an amount.
 */
#include "binding/values/product_retrievers.h"

#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(ProductRetrieverHardSet, ProductValueRetrieverSharedData, ProductValueRetrieverSharedObject,
                ProductValueRetrieverUpdateAmount);

void ProductValueRetrieverSharedObject::SetProduct(const std::optional<Orvik::Product>& product) {
    // Passing no product empties the slot but keeps it in place.
    SharedObject().at(key) = product ? std::any(*product) : std::any();
}

std::optional<Product> ProductValueRetrieverUpdateAmount::Product() const {
    if (!IsPresent(input)) return std::nullopt;
    // Works on a copy, so `toUpdate` keeps its own amount.
    Orvik::Product product = toUpdate;
    product.amount = input->Value();
    return product;
}

}  // namespace Orvik
