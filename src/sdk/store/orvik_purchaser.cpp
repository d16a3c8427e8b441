#include "sdk/store/orvik_purchaser.h"

#include "economy/shop/shop_database.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(OrvikPurchaser);

const std::vector<StoreProductDescriptor>& OrvikPurchaser::StoreProductDescriptors() const {
    return ShopDatabase::Current().storeProductDescriptors;
}

bool OrvikPurchaser::RestorePurchase(bool isAuto) {
    // Before the ads are removed: afterwards the controller would find nothing left to restore.
    if (!isAuto) BaseFrameworkView::BaseGameController().HandlerRestoreNoAds(CheckHasPurchasedProductId(kNoAdsKey));
    return BasePurchaser::RestorePurchase(isAuto);
}

}  // namespace Orvik
