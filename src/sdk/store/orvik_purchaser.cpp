#include "sdk/store/orvik_purchaser.h"

#include "economy/shop/shop_database.h"

namespace Orvik {

ENGINE_REGISTER(OrvikPurchaser);

const std::vector<StoreProductDescriptor>& OrvikPurchaser::StoreProductDescriptors() const {
    return ShopDatabase::Current().storeProductDescriptors;
}

}  // namespace Orvik
