#include "economy/products/shop_price.h"

namespace Orvik {

ENGINE_REGISTER(ShopStock, ShopPrice);

}  // namespace Orvik
