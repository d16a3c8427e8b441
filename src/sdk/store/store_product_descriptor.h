#pragma once

#include "engine/services/store_product_type.h"
#include "foundation/prelude.h"

namespace Orvik {

/// Ties a shop item to a product of the store.
struct StoreProductDescriptor {
    /// The shop item's key; 0 is the product that removes the ads.
    int key = 0;
    bool active = true;
    std::string storeProductId{};
    std::string storeProductId_ios{};
    /// In US dollars, shown when the store has no price.
    float price = 0;
    std::string description{};
    StoreProductType productType = StoreProductType::Consumable;

    const std::string& StoreProductId() const { return storeProductId; }

    ENGINE_RECORD(StoreProductDescriptor,
                  (key, active, storeProductId, storeProductId_ios, price, description, productType))
};

}  // namespace Orvik
