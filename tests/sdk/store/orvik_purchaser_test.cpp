/*
 * Runs the purchaser that takes its products from the shop database, and checks its prices and the
 * messages that a restore shows. The fixture swaps it in for the scene's usual purchaser before a
 * test boots. The restore tests add a message dialog, buy the removal of ads with a callback that
 * grants nothing, and read the dialog's label after each restore.
 */
#include "sdk/store/orvik_purchaser.h"

#include "economy/products/shop_price.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/label.h"
#include "sdk/ads/ads_manager.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class OrvikPurchaserTest : public FrameworkTest {
protected:
    OrvikPurchaserTest() {
        // Null takes the one component off the node, and the empty object adds the other with its
        // default fields.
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
    // Before the store starts, the price comes from the database entry, and afterwards from the
    // store.
    EXPECT_EQ(price.GetPriceText(), "$5");

    StartServices();
    EXPECT_TRUE(started);
    EXPECT_EQ(price.GetPriceText(), "$5.00");
}

TEST_F(OrvikPurchaserTest, ARestoreComplainsOnlyWhenThereIsNothingToRestore) {
    AddNode("Dialogs", R"({"name": "Message",
        "components": {"Label": {}, "DialogMessage": {"txtMessage": ".", "btnMessageOk": "Ok"}},
        "children": [{"name": "Ok", "components": {"Button": {}, "ButtonWithText": {"button": "."}}}]})");
    Boot();
    StartServices();
    Find<OrvikPurchaser>()->Buy(0, [] {});
    ASSERT_TRUE(RunUntil([] { return CanTap("Buy"); }));
    Tap("Buy");
    RunFrames(2);
    Preferences::DeleteAll();
    // This frame commits the wipe. Reboot kills the app, and a deletion not yet committed would be
    // lost.
    RunFrames();
    Reboot();
    StartServices();
    ASSERT_FALSE(AdsManager::NoAds());

    Find<OrvikPurchaser>()->RestorePurchase(false);
    RunFrames(2);
    EXPECT_TRUE(AdsManager::NoAds());
    EXPECT_EQ(Find<Label>("Message")->text, "Congratulations! no more ads displayed");

    // The ads are already gone, so the same receipt now changes nothing.
    Find<OrvikPurchaser>()->RestorePurchase(false);
    RunFrames(2);
    EXPECT_EQ(Find<Label>("Message")->text, "Nothing to restore");
}

TEST_F(OrvikPurchaserTest, OnlyARestoreThatChangesNothingSaysSo) {
    AddNode("Dialogs", R"({"name": "Box", "active": false,
                           "components": {"Label": {}, "Button": {}, "ButtonWithText": {"button": "."},
                                          "DialogMessage": {"txtMessage": ".", "btnMessageOk": "."}}})");
    Boot();
    StartServices();
    // Takes the text and empties the label in one step, so a restore that shows no message returns
    // an empty text and not the previous message. No frame runs in between, so the message has to
    // be set during the call.
    const auto restore = [] {
        Find<OrvikPurchaser>()->RestorePurchase(false);
        return std::exchange(Find<Label>("Box")->text, "");
    };
    EXPECT_EQ(restore(), "You haven't purchased anything, Nothing to restore");

    // The store keeps the receipt, and nothing grants the product: as after a wipe.
    Find<OrvikPurchaser>()->Buy(BasePurchaser::kNoAdsKey, [] {});
    ASSERT_TRUE(RunUntil([] { return CanTap("Buy"); }));
    Tap("Buy");
    RunFrames(2);
    ASSERT_FALSE(AdsManager::NoAds());

    // A receipt that is not yet applied counts as something to restore. The next call finds it
    // applied and says so.
    EXPECT_EQ(restore(), "Congratulations! no more ads displayed");
    EXPECT_TRUE(AdsManager::NoAds());
    EXPECT_EQ(restore(), "Nothing to restore");
}

}  // namespace
}  // namespace Orvik
