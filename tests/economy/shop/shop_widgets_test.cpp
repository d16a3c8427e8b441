/*
 * Tests the widgets built around shop items: the choice between ways to pay, subscriptions, the
 * removal of ads, the exchange selector and the tabbed mini shop. Widgets refer to one another by
 * node name in their settings and share the player's balances, so a purchase in one changes what
 * another shows. Balances are set after Boot, and the results are read from visibility, the top
 * popup and the player's data.
 */
#include "core/saves/session_data.h"
#include "economy/equipment/unlock_equip_item.h"
#include "economy/shop/shop_test.h"
#include "economy/shop/widgets/dependency_mini_shop.h"
#include "economy/shop/widgets/product_exchange_selector.h"
#include "engine/ui/controls/button.h"
#include "sdk/ads/ads_manager.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

class ShopWidgetsTest : public ShopTest {};

// With 5 gold and 1 spin both ways are affordable, but only the exchange shows. Trading the spin
// uncovers the bundle, and buying that spends the gold, after which neither is left.
TEST_F(ShopWidgetsTest, TheActivatorShowsTheFirstWayThatThePlayerCanAfford) {
    AddView("Ui", "Bundle", "ShopItemView", kBundle);
    AddButton("Ui", "Exchange");
    Configure("Exchange", R"({"IntegerPropertyExchangeButton":
        {"source": "#Ways", "button": ".", "return": ["Medal", 1]}})");
    AddNode("Ui", R"({"name": "Ways", "components": {
        "IndexPropertySourceRetriever": {"dataEnum": "PlayerDataByName", "propertyName": "spin"},
        "ShopExchangeAdsActivator": {"stockSource": ".", "shopItemView": "#Bundle", "exchangeButton": "#Exchange"}}})");
    Boot();
    // The pair is read as exchange first, bundle second.
    const auto shown = [] { return std::pair(IsVisible("Exchange"), IsVisible("Bundle")); };
    EXPECT_EQ(shown(), std::pair(false, false));

    PlayerData().gold.Set(5);
    PlayerData().spin.Set(1);
    EXPECT_EQ(shown(), std::pair(true, false));
    Tap("Exchange");
    EXPECT_EQ(shown(), std::pair(false, true));
    Tap("Bundle");
    EXPECT_EQ(shown(), std::pair(false, false));
}

// The reward is 4 gems a day for two days. Buying and taking on the first day must pay once, even
// though both the automatic claim and the button could do so.
TEST_F(ShopWidgetsTest, ASubscriptionPaysOnceADayUntilItRunsOut) {
    AddPopup("PopupShowReward");
    AddView("Ui", "Club", "ShopItemView", kClub);
    AddButton("Ui", "Take");
    Configure("Take", R"({"SubscriptionToggle": {"btnTakeReward": ["."], "autoTakeReward": true}})");
    Configure("HomeScreen", R"({"HomeScreen": {"subscriptions": [0], "delayTime": 0.5}})");
    Boot();
    PlayerData().gold.Set(1);

    Tap("Club");
    EXPECT_EQ(TopPopup(), "PopupShowReward");
    RunSeconds(3);
    Tap("Take");
    ComeBack(0);
    EXPECT_EQ(PlayerData().gem.Value(), 4);

    // The second day raises the gems from 4 to 8. Coming back on the same day adds nothing, and
    // one day later the two days are over, so the total stays at 8.
    for (const int days : {1, 0, 1}) {
        ComeBack(days);
        // Set again in each round because the app has just been rebooted; the home screen is then
        // shown by hand and given time for its 0.5 second delay.
        BaseScreen::IsInitialized() = true;
        Host().Show<HomeScreen>(false);
        RunSeconds(4);
        EXPECT_EQ(PlayerData().gem.Value(), 8);
    }
}

// Hiding has to follow the purchase, last through a restart and, for the advert, react to later
// changes of the flag.
TEST_F(ShopWidgetsTest, WhatSellsTheRemovalOfAdsGoesWithThem) {
    AddView("Ui", "NoAds", "ShopItemView", kNoAds);
    Configure("NoAds", R"({"DeactiveIfNoAds": {"continueChecking": false}})");
    AddNode("Ui", R"({"name": "Advert", "components": {"DeactiveIfNoAds": {}}})");
    Boot();
    StartServices();
    Tap("NoAds");
    AnswerStore("Buy");
    EXPECT_TRUE(AdsManager::NoAds());
    EXPECT_FALSE(IsVisible("NoAds"));

    Reboot();
    EXPECT_FALSE(IsVisible("NoAds"));
    AdsManager::SetNoAds(false);
    // The node is switched on by hand after the flag is cleared. It must then stay visible for the
    // whole wait before the flag is set again.
    NodeNamed("Advert")->SetActive(true);
    RunSeconds(5);
    EXPECT_TRUE(IsVisible("Advert"));
    AdsManager::SetNoAds(true);
    RunSeconds(kSettle);
    EXPECT_FALSE(IsVisible("Advert"));
}

// The first confirmation buys the dear trade for 20 of the 25 gold, and the second cannot be paid
// with the 5 that remain.
TEST_F(ShopWidgetsTest, TheSelectorTradesWhatIsSelectedOrLeadsToTheShop) {
    AddPopup("PopupShop");
    for (const char* name : {"Cheap", "Dear", "Confirm"}) AddButton("Ui", name);
    Configure("Cheap", R"({"ProductExchangeSelectItem":
        {"button": ".", "tradeData": {"price": ["Gold", 5], "return": ["Spin", 1]}}})");
    Configure("Dear", R"({"ProductExchangeSelectItem":
        {"button": ".", "tradeData": {"price": ["Gold", 20], "return": ["Spin", 9]}}})");
    Configure("Confirm", R"({"ProductExchangeSelector": {"items": ["#Cheap", "#Dear"], "button": "."}})");
    Boot();
    PlayerData().gold.Set(25);

    Tap("Dear");
    Tap("Confirm");
    EXPECT_EQ(TopPopup(), "");
    Tap("Confirm");
    // The 5 gold would pay for the cheap trade, so the shop opening shows that the dear one is
    // still selected.
    EXPECT_EQ(TopPopup(), "PopupShop");
    Reboot();
    EXPECT_EQ(PlayerData().gold.Value(), 5);
    EXPECT_EQ(PlayerData().spin.Value(), 9);
}

// Rows are reused from a prefab as tabs change, so a click must sell the item now in the row, and
// only once.
TEST_F(ShopWidgetsTest, TheMiniShopSellsItsCurrentTabOnceHoweverOftenItIsShown) {
    AddNode("Ui", R"({"name": "List", "size": [400, 400],
        "components": {
            "ScrollView": {"content": "Content"},
            "ScrollRectUnlockEquipInfinitive":
                {"autoInit": false, "content": "Content", "items": {"container": "Content", "prefabs": ["Row"]}},
            "DependencyMiniShop": {"sessionKey": [3, true], "scrollRect": ".",
                                   "tabs": [{"keys": [2, 1]}, {"keys": [4]}]}},
        "children": [
            {"name": "Content"},
            {"name": "Row", "active": false, "components": {
                "Button": {}, "UnlockEquipItem": {"buttons": ["."], "shopItemView": "."},
                "ShopItemViewToSetup": {"rewardTypeFlag": "ClaimQuietly"}}}]})");
    Boot();
    PlayerData().gold.Set(100);
    // Picks the tab through session property 3, the key named in sessionKey, and shows the shop
    // again before clicking the row's button.
    const auto buyFromTab = [](int tab, int row) {
        BaseFrameworkView::SessionData().GetCustomProperty(3).Set(tab);
        Find<DependencyMiniShop>()->OnShow();
        Find<ScrollRectUnlockEquipInfinitive>()->ActiveItems().at(row)->Buttons().at(0)->Click();
    };

    // Row 1 of the first tab is key 1, the spins at 40; row 0 of the second is key 4, the bundle
    // at 5. Together they leave 55 of 100 gold, and a repeated sale would leave less.
    buyFromTab(0, 1);
    buyFromTab(1, 0);
    EXPECT_EQ(PlayerData().gold.Value(), 55);
    EXPECT_EQ(PlayerData().spin.Value(), 3);
    EXPECT_EQ(PlayerData().gem.Value(), 2);
}

}  // namespace
}  // namespace Orvik
