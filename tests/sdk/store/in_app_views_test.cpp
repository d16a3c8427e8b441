/*
 * Checks that shop views placed in a scene follow the store. An item shows up only after the store
 * has started and if it is on sale, and a buy button shows the price and leads to the removal of
 * ads. The catalogue and the nodes are put into the scene before it boots.
 */
#include "engine/ui/graphics/label.h"
#include "sdk/ads/ads_manager.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class InAppViewsTest : public FrameworkTest {
protected:
    void SetUp() override {
        Configure("Store", R"({"Purchaser": {"storeProductDescriptors": [
            {"key": 0, "storeProductId": "no_ads", "price": 5, "productType": "NonConsumable"},
            {"key": 1, "storeProductId": "retired", "active": false}]}})");
        AddNode("Ui", R"([
            {"name": "NoAds", "size": [200, 200], "children": [{"name": "Price", "components": {"Label": {}}}],
             "components": {"Image": {}, "Button": {}, "InAppShopItemView": {"buyButton": ".", "textPrice": "Price"}}},
            {"name": "Sold", "components": {"InAppAvailableScript": {"itemKey": 0}}},
            {"name": "Retired", "components": {"InAppAvailableScript": {"itemKey": 1}}}])");
        Boot();
    }
};

TEST_F(InAppViewsTest, OnlyWhatTheStoreSellsComesBackWhenItStarts) {
    EXPECT_FALSE(NodeNamed("Sold")->ActiveSelf());
    StartServices();
    EXPECT_TRUE(NodeNamed("Sold")->ActiveSelf());
    EXPECT_FALSE(NodeNamed("Retired")->ActiveSelf());
}

TEST_F(InAppViewsTest, TheViewShowsThePriceAndRemovesTheAds) {
    EXPECT_EQ(Find<Label>("Price")->text, "$5");
    // A tap before the store has started must buy nothing, even once the services are up.
    Tap("NoAds");
    StartServices();
    EXPECT_FALSE(AdsManager::NoAds());
    // The label is read after the view has been switched off and on, when the store's text has
    // replaced the catalogue's.
    NodeNamed("NoAds")->SetActive(false);
    NodeNamed("NoAds")->SetActive(true);
    EXPECT_EQ(Find<Label>("Price")->text, "$5.00");

    Tap("NoAds");
    ASSERT_TRUE(RunUntil([] { return CanTap("Buy"); }));
    Tap("Buy");
    EXPECT_TRUE(RunUntil(AdsManager::NoAds));
}

}  // namespace
}  // namespace Orvik
