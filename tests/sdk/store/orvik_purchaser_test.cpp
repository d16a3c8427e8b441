#include "sdk/store/orvik_purchaser.h"

#include "economy/products/shop_price.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class OrvikPurchaserTest : public FrameworkTest {
protected:
    OrvikPurchaserTest() {
        Configure("Store", R"({"Purchaser": null, "OrvikPurchaser": {}})");
        SetShop(R"({"storeProductDescriptors": [
            {"key": 0, "storeProductId": "no_ads", "price": 5, "productType": "NonConsumable"}]})");
    }
};

TEST_F(OrvikPurchaserTest, TheShopDatabaseIsItsCatalogue) {
    Boot();
    bool started = false;
    Find<OrvikPurchaser>()->trueInitialized.Subscribe([&](bool value) { started = value; });
    ShopPrice price;
    price.quantity = Quantity::IapBuying;
    price.priceKey.key = 0;
    EXPECT_EQ(price.GetPriceText(), "$5");

    StartServices();
    EXPECT_TRUE(started);
    EXPECT_EQ(price.GetPriceText(), "$5.00");
}

}  // namespace
}  // namespace Orvik
