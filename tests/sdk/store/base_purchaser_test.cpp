/*
 * Runs the purchaser against a local store whose purchase sheet is answered by tapping its
 * buttons. A purchase is followed from the request through the sheet to the grant callback, the
 * analytics events and the saved state. The backend can also deliver products that nobody asked
 * for, which must grant nothing. A separate test at the end checks the price text helpers without
 * an app.
 */
#include "sdk/store/base_purchaser.h"

#include "engine/services/overlay.h"
#include "engine/storage/preferences.h"
#include "platform/local/local_store.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/services_test.h"
#include "sdk/store/price_texts.h"

namespace Orvik {
namespace {

constexpr int kNoAds = 0;
constexpr int kCoins = 1;
constexpr int kRetired = 2;

// Coins has no product type here, and the first test expects it not to count as owned after the
// sale.
constexpr char kShop[] = R"({"AdsManager": {}, "Purchaser": {"storeProductDescriptors": [
    {"key": 0, "storeProductId": "no_ads", "price": 4.99, "description": "No ads", "productType": "NonConsumable"},
    {"key": 1, "storeProductId": "coins", "price": 10},
    {"key": 2, "storeProductId": "retired", "price": 1.5, "active": false}]}})";

class PurchaserTest : public ServicesTest {
protected:
    static BasePurchaser& Shop() { return Kernel::Resolve<BasePurchaser>(); }
    static Platform::LocalStore& Backend() { return Services::GetAs<Store, Platform::LocalStore>(); }

    // The callback only appends the key, so a purchase granted twice shows up as a repeated entry.
    void Buy(int key) {
        Shop().Buy(key, [this, key] { granted.push_back(key); });
    }

    void Answer(std::string_view button) {
        // The sheet can take a while to open, so this waits for the button. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return CanTap(button); }));
        Tap(button);
        RunFrames(2);
    }

    std::vector<int> granted;
};

TEST_F(PurchaserTest, APurchaseIsGrantedOnceAndReported) {
    Start(kShop);
    // The grant has to come before this event: when the handler runs, the key must already be in
    // the list.
    Shop().onInAppPurchased.Add([this](int key) { EXPECT_THAT(granted, ElementsAre(key)); });
    Buy(kCoins);
    EXPECT_TRUE(AdsManager::AppLeaving());
    Answer("Buy");
    // A repeated delivery of the product just sold must neither grant it again nor add to the
    // events compared below.
    Backend().DeliverUnasked("coins");
    RunFrames(2);

    EXPECT_THAT(granted, ElementsAre(kCoins));
    EXPECT_THAT(Events(),
                ElementsAre(R"(buy_iap {"product_click_buy":"coins"})", "in_app_purchase_1 {}",
                            R"(my_in_app_purchase {"in_app_key":"1","store_product_id":"coins","price":10.0})",
                            R"(af:af_purchase {"af_revenue":"$10.00","af_quantity":"1","af_content_type":"coins",)"
                            R"("af_content_id":"coins","af_order_id":"TEST-000001","af_receipt_id":"TEST-000001",)"
                            R"("af_currency":"USD"})"));
    EXPECT_TRUE(BasePurchaser::PurchasedUser());
    EXPECT_EQ(BasePurchaser::KxLtvIap(), 10);
    EXPECT_FALSE(Shop().CheckHasPurchasedProductId(kCoins));
}

TEST_F(PurchaserTest, NeitherASecondTapNorAStrayReportDisturbsThePurchaseOnTheSheet) {
    Start(kShop);
    // This delivery comes while no purchase is pending.
    Backend().DeliverUnasked("no_ads");
    RunFrames(2);
    Buy(kCoins);
    // The first request is still waiting for its answer, so the second one must not add another
    // grant.
    Buy(kCoins);
    // This report is for another product than the pending one and must not be taken as its answer.
    Backend().DeliverUnasked("no_ads");
    RunFrames(2);
    // A request for another product must not replace the pending one either: the answer below
    // grants coins alone.
    Buy(kNoAds);
    RunFrames(2);
    EXPECT_THAT(granted, IsEmpty());

    Answer("Buy");
    EXPECT_THAT(granted, ElementsAre(kCoins));
}

TEST_F(PurchaserTest, APurchaseThatComesToNothingLeavesNothingPending) {
    // The offline case has to stay last, because nothing here brings the device back online.
    const std::pair<const char*, Action> cases[] = {
        {"closed", [this] { Buy(kCoins), Answer("Close"); }},
        {"not available", [this] { Buy(kRetired); }},
        {"unknown key", [this] { Buy(99); }},
        {"offline", [this] { device.SetOnline(false), Buy(kCoins); }},
    };
    Start(kShop);
    for (const auto& [name, attempt] : cases) {
        attempt();
        RunSeconds(10.5f);
        // Had an attempt for coins left its callback waiting, this delivery would run it and the
        // key would appear in the list.
        Backend().DeliverUnasked("coins");
        RunFrames(2);
        EXPECT_THAT(granted, IsEmpty()) << name;
        EXPECT_FALSE(AdsManager::AppLeaving()) << name;
        EXPECT_EQ(Overlay::Kind(), std::nullopt) << name;
    }
    EXPECT_EQ(Log::CountOf("Not available:retired"), 1);
}

TEST_F(PurchaserTest, TheRemovalOfAdsCanBeRestoredAfterAWipe) {
    Launch(kShop);
    EXPECT_FALSE(Shop().RestorePurchase(false));
    // This early request must not lead to a grant of its own: after the second request and one
    // answer the list holds the key once.
    Buy(kNoAds);
    RunSeconds(2);
    EXPECT_FALSE(Shop().RestorePurchase(false));
    Buy(kNoAds);
    Answer("Buy");
    EXPECT_THAT(granted, ElementsAre(kNoAds));

    // The wipe takes the app's own record of the purchase but not the store's receipt, so ads are
    // back after the restart until the restore.
    Preferences::DeleteAll();
    RestartSaved();
    Start(kShop);
    EXPECT_FALSE(AdsManager::NoAds());
    EXPECT_TRUE(Shop().RestorePurchase(false));
    EXPECT_TRUE(AdsManager::NoAds());

    Buy(kCoins);
    Answer("Buy");
    // The removal of ads was the first order, so coins becomes the second: the store's numbering
    // goes on over the wipe.
    EXPECT_THAT(Sent("af_purchase", Channel::attribution), ElementsAre(HasSubstr("TEST-000002")));
}

TEST_F(PurchaserTest, AStoreThatIsDownIsTriedFiveMoreTimesAndNeverHoldsTheApp) {
    Backend().startFailure = StoreStartFailure::AppNotKnown;
    Start(kShop);
    EXPECT_TRUE(Kernel::IsReady());
    // The first try and five more make six log lines, and the wait is long enough for all of them.
    RunSeconds(130);
    EXPECT_EQ(Log::CountOf("InitializePurchasing times:"), 6);
    EXPECT_FALSE(Shop().IsItemAvailable(kCoins));
}

TEST_F(PurchaserTest, PricesAreInDollarsUntilTheDeviceIsOnlineAndTheStoreStarts) {
    device.SetOnline(false);
    Launch(kShop);
    int starts = 0;
    Shop().onInitializedSuccess.Add([&] { ++starts; });
    RunSeconds(25);
    // Until the store has started, the text is made from the catalogue's number, so 10 gives
    // "$10". Afterwards the store's own text is shown, "$10.00".
    EXPECT_EQ(Shop().GetPriceText(kNoAds), "$4.99");
    EXPECT_EQ(Shop().GetPriceText(kCoins), "$10");

    device.SetOnline(true);
    RunSeconds(20);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Shop().GetPriceText(kCoins), "$10.00");
    // The inactive product gets no text from the store and keeps the catalogue's form. An unknown
    // key gives an empty text.
    EXPECT_EQ(Shop().GetPriceText(kRetired), "$1.5");
    EXPECT_EQ(Shop().GetPriceText(99), "");
    // The price before the sale is worked out from the sale price: at 0.5 off, 4.99 is half of
    // 9.98. A sale of 0 leaves the price as it is.
    EXPECT_EQ(Shop().GetPriceTextSaleOriginal(kNoAds, 0.5f), "$9.98");
    EXPECT_EQ(Shop().GetPriceTextSaleOriginal(kNoAds, 0), "$4.99");
}

TEST_F(PurchaserTest, TheLoadingOverlayCoversASlowStoreButNotForEver) {
    const Ref<Node> curtain = AddLoadingTransition();
    Start(kShop);
    // Set after the start, so that only the purchase is slow. The answer is due after 5 seconds:
    // the curtain is still up at 4.5 and gone at 5.1.
    Backend().delaySeconds = 5;
    Buy(kCoins);
    RunSeconds(4.5f);
    EXPECT_TRUE(curtain->ActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(curtain->ActiveSelf());
    Answer("Close");
    RunSeconds(1);

    Backend().delaySeconds = 60;
    Buy(kCoins);
    RunSeconds(1);
    // With the time scale at 0 the curtain must still go, long before the 60 second delay is over,
    // so its limit cannot depend on scaled time.
    Time::SetScale(0);
    RunSeconds(10.5f);
    EXPECT_FALSE(curtain->ActiveSelf());
}

TEST_F(PurchaserTest, FaultsInTheCatalogueAreLogged) {
    // Both entries that share an id are logged, which makes two lines, and the entry without an id
    // makes one.
    Start(R"({"Purchaser": {"storeProductDescriptors": [
        {"key": 1, "storeProductId": "twin"}, {"key": 2, "storeProductId": "twin"}, {"key": 3}]}})");
    EXPECT_EQ(Log::CountOf("duplicatetwin"), 2);
    EXPECT_EQ(Log::CountOf("empty"), 1);
}

// Only the sign itself moves, so the letters of "US$" stay in front. Currency codes are accepted
// in lower case, and an unknown code gives no culture.
TEST(PriceTextsTest, SignsMoveBehindTheAmount) {
    EXPECT_EQ(PriceTexts::MoveAllSc("₫200,000"), "200,000₫");
    EXPECT_EQ(PriceTexts::MoveAllSc("US$ 1.99"), "US 1.99$");
    EXPECT_EQ(PriceTexts::GetCurrencySymbol("vnd"), "₫");
    EXPECT_EQ(PriceTexts::GetCultureInfoFromIsoCurrencyCode("QQQ"), std::nullopt);
}

}  // namespace
}  // namespace Orvik
