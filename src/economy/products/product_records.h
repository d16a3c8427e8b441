#pragma once

#include "economy/products/product.h"
#include "foundation/prelude.h"

namespace Orvik {

/// One entry of a list of product lists.
struct ListProduct {
    std::vector<Product> products;

    ENGINE_RECORD(ListProduct, (products))
};

struct ProductValue : Product {
    using Product::Product;

    int value1 = 0;
    int value2 = 0;
    int value3 = 0;

    ENGINE_TYPE(ProductValue, Product, (value1, value2, value3))
};

ENGINE_ENUM(UnlockEquipConditionEnum, None = -1, GameControllerCalculate, FinishLevel, AlwaysUnlocked, Shopping,
            BuilderFinish);

/// How an item of equipment is unlocked.
struct ProductUnlock : Product {
    using Product::Product;

    UnlockEquipConditionEnum condition = UnlockEquipConditionEnum::GameControllerCalculate;

    bool Equal(const ProductUnlock& other) const { return *this == other; }

    friend bool operator==(const ProductUnlock&, const ProductUnlock&) = default;

    ENGINE_TYPE(ProductUnlock, Product, (condition))
};

/// The key by which a binding looks up a product's sprite and text.
struct ProductAssetBind : Product {
    using Product::Product;

    bool includeParameter = false;

    ENGINE_TYPE(ProductAssetBind, Product, (includeParameter))
};

/// A pattern that matches products by the fields that are bound.
struct ProductBind : Product {
    using Product::Product;

    bool bindQuantity = false;
    bool bindIndex = false;
    bool bindParameter = false;

    bool Valid(const Product& product) const;

    ENGINE_TYPE(ProductBind, Product, (bindQuantity, bindIndex, bindParameter))
};

}  // namespace Orvik
