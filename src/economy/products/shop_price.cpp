#include "economy/products/shop_price.h"

#include "core/kernel/kernel.h"
#include "core/settings/graphic_asset_database.h"
#include "sdk/store/base_purchaser.h"

namespace Orvik {

ENGINE_REGISTER(ShopStock, ShopPrice);

std::string ShopPrice::GetPriceText() const {
    if (quantity == Quantity::IapBuying) return Kernel::Resolve<BasePurchaser>().GetPriceText(priceKey.key);
    return std::to_string(amount);
}

Sprite ShopPrice::GetImageSprite() const {
    return Require(Kernel::GetDatabase<GraphicAssetDatabase>(), "there is no graphic asset database")
        .GetRewardImage(*this);
}

}  // namespace Orvik
