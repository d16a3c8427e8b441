/*
 * Offers one way to ask for a product, whatever its origin: a fixed field, the shared product, a
 * slot of shared objects, or a template with a computed amount. Callers use `Product()`, which may
 * return nothing.
 */
#pragma once

#include "binding/values/value_retrievers.h"

namespace Orvik {

class ProductRetrieverHardSet : public ProductValueRetrieverBase {
public:
    // The type is written with its namespace because the method `Product` hides that name inside
    // the class.
    Orvik::Product product;

    std::optional<Orvik::Product> Product() const override { return product; }

    ENGINE_TYPE(ProductRetrieverHardSet, ProductValueRetrieverBase, (product))
};

class ProductValueRetrieverSharedData : public ProductValueRetrieverBase {
public:
    std::optional<Orvik::Product> Product() const override { return SharedProduct(); }

    ENGINE_TYPE(ProductValueRetrieverSharedData, ProductValueRetrieverBase, ())
};

/// Keeps its product in a slot of `SharedObject`.
class ProductValueRetrieverSharedObject : public ProductValueRetrieverBase {
public:
    // The slot must already exist, as `SetProduct` reaches it with `at`.
    int key = 0;

    std::optional<Orvik::Product> Product() const override { return SharedObjectProduct(key); }
    void SetProduct(const std::optional<Orvik::Product>& product) override;

    ENGINE_TYPE(ProductValueRetrieverSharedObject, ProductValueRetrieverBase, (key))
};

/// A fixed product in the amount that `input` gives.
class ProductValueRetrieverUpdateAmount : public ProductValueRetrieverBase {
public:
    Orvik::Product toUpdate;
    // Without it `Product()` returns nothing, rather than `toUpdate` in its own amount.
    Ref<IntValueRetrieverBase> input;

    std::optional<Orvik::Product> Product() const override;

    ENGINE_TYPE(ProductValueRetrieverUpdateAmount, ProductValueRetrieverBase, (toUpdate, input))
};

}  // namespace Orvik
