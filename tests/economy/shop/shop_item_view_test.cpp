/*
 * Lays out shop item views and popups, boots the app, then taps nodes by name or calls handlers
 * directly and compares the player's data, the top popup or the logged events with the expected
 * trade. Prices, products and stock limits come from the catalogue that the fixture loads, so the
 * expected amounts follow from it. Nodes and their settings are added before Boot, while balances
 * are set after it. A kill is played with Reboot or ComeBack, and values read afterwards have
 * therefore survived a restart.
 */
#include "economy/shop/views/shop_item_view.h"

#include "economy/shop/popups/popup_shop.h"
#include "economy/shop/shop_test.h"
#include "economy/videos/ads_reward_buttons.h"
#include "game/flow/base_game_controller.h"
#include "platform/local/event_journal.h"
#include "sdk/analytics/analytic_tracker.h"

namespace Orvik {
namespace {

class ShopItemViewTest : public ShopTest {
protected:
    // The label and its text binding sit on one node, so a view field such as "#Left" can point at
    // it and Text reads back what the view wrote.
    void AddText(std::string_view name) {
        AddNode("Ui", Substitute(R"({"name": "{0}",
            "components": {"Label": {}, "BindingToStringTextChange": {"text": "."}}})",
                                 name));
    }
};

// Stock is checked on both sides of a restart and of a period's end. The daily item may be sold
// twice and the weekly one once, which lets one run show that the two periods end independently.
TEST_F(ShopItemViewTest, StockRunsOutSurvivesAKillAndReturnsWithItsPeriod) {
    AddText("Left");
    AddView("Ui", "Spins", "ShopItemView", kDailySpins, R"("progressText": "#Left", "withExtra": true,)");
    AddView("Ui", "Medals", "ShopItemView", kWeeklyMedals);
    Boot();
    PlayerData().gold.Set(200);
    EXPECT_EQ(Text("Left"), "2/2");

    // The third tap meets an empty stock and must cost nothing, although the gold would still
    // cover it.
    for (int i = 0; i < 3; ++i) Tap("Spins");
    Tap("Medals");
    EXPECT_EQ(Text("Left"), "0/2");

    ComeBack(0);
    // Two spin purchases at 40 and one medal purchase at 10 take 90 from 200. The withExtra field
    // adds 7 medals to each spin purchase, so the medals are 2 * 7 + 1 = 15.
    EXPECT_EQ(PlayerData().gold.Value(), 110);
    EXPECT_EQ(PlayerData().spin.Value(), 6);
    EXPECT_EQ(PlayerData().medal.Value(), 15);
    Find<ShopItemView>("Spins")->CheckActiveIfInStock();
    EXPECT_FALSE(IsVisible("Spins"));

    // From Wednesday to Thursday only the daily stock returns. The four further days reach Monday,
    // where a new week brings the medals back.
    ComeBack(1);
    EXPECT_EQ(Text("Left"), "2/2");
    EXPECT_FALSE(Find<ShopItemView>("Medals")->IsDisplayable());
    ComeBack(4);
    EXPECT_TRUE(Find<ShopItemView>("Medals")->IsDisplayable());
}

// The tap alone grants nothing: one attempt is closed and one is bought, and only the second may
// reach the player.
TEST_F(ShopItemViewTest, AStoreItemIsGrantedOnlyWhenTheStoreReportsIt) {
    AddText("Price");
    AddView("Ui", "Gems", "ShopItemView", kGems, R"("priceAmountText": "#Price",)");
    Boot();
    std::vector<int> bought;
    SubjectController::InAppPurchasedEvent().Subscribe([&](int key) { bought.push_back(key); });
    // Before the services start the price is formed from the catalogue's number 2; afterwards the
    // text is the store's own, with decimals.
    EXPECT_EQ(Text("Price"), "$2");
    StartServices();
    EXPECT_EQ(Text("Price"), "$2.00");

    Tap("Gems");
    AnswerStore("Close");
    EXPECT_EQ(PlayerData().gem.Value(), 0);

    // The button is not expected to react at once after a closed purchase, so the second attempt
    // waits until it can be tapped.
    ASSERT_TRUE(RunUntil([] { return CanTap("Gems"); }));
    Tap("Gems");
    AnswerStore("Buy");
    // The whole list is compared, so an event from the closed attempt or a second one for the same
    // purchase would fail here.
    EXPECT_EQ(bought, std::vector<int>{kGems});
    Reboot();
    EXPECT_EQ(PlayerData().gem.Value(), 10);
}

// The analytics events must keep a fixed order, with the purchase itself reported last.
TEST_F(ShopItemViewTest, APurchaseIsReportedAfterItsTrade) {
    AddView("Ui", "Bundle", "ShopItemView", kBundle);
    Boot();
    ASSERT_TRUE(RunUntil(Vostrel::VostrelAnalyticTracker::FirebaseReady));
    RunSeconds(kSettle);
    // The reference reaches into the loaded database, so these settings have to be made after Boot
    // and hold for the purchase below.
    ShopItemLog& log = *ShopDatabase::Current().GetShopItem(kBundle)->log;
    log.boosterName = "gems";
    log.spendOnLog = log.earnFromLog = {true, 5, "bundle"};
    PlayerData().gold.Set(5);
    Platform::EventJournal& journal = Platform::EventJournal::Current();
    // Events from the boot would otherwise stand before the purchase's own, and the exact list
    // below would not match.
    journal.ForgetRecent();

    Tap("Bundle");
    std::vector<std::string> names;
    for (const auto& [channel, name, parameters] : journal.Recent()) {
        if (channel == Platform::EventJournal::Channel::analytics) names.push_back(name);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("use_booster", "earn_virtual_currency", "spend_virtual_currency",
                                              "in_game_purchase"));
}

// Kills the app at a different moment of the reward popup each time; price and product must be
// saved together, whatever the popup has got to.
TEST_F(ShopItemViewTest, APresentedPurchaseIsWholeWheneverTheAppIsKilled) {
    AddPopup("PopupShowReward", R"({"delayToClaim": 0.05, "delayToClose": 0.05})");
    AddView("Ui", "Bundle", "ShopItemView", kBundle);
    // Applied after AddView, because it replaces the quiet claim that AddView sets.
    Configure("Bundle", R"({"ShopItemView": {"rewardTypeFlag": "ClaimInstantInPopup"}})");
    Boot();
    PlayerData().gold.Set(100);
    for (int purchases = 1; purchases <= 10; ++purchases) {
        Tap("Bundle");
        // The first round is killed with no extra frame and the tenth after nine, which moves the
        // kill through the popup's short delays.
        RunFrames(purchases - 1);
        Reboot();
        // Balances carry over between rounds. After the third purchase, for example, 85 gold and 6
        // gems are expected; a lost or doubled half shows in the round where it happens.
        EXPECT_EQ(PlayerData().gold.Value(), 100 - 5 * purchases);
        EXPECT_EQ(PlayerData().gem.Value(), 2 * purchases);
    }
}

// Runs the same item through a quiet claim and a popup claim, and shows that saving works again
// once either has paid out.
TEST_F(ShopItemViewTest, AnItemThatHoldsSavesHoldsThemOnlyUntilItsRewardIsClaimed) {
    AddPopup("PopupShowReward", R"({"delayToClaim": 0.05, "delayToClose": 0.05})");
    AddView("Ui", "Quiet", "ShopItemView", kBundle);
    AddView("Ui", "Shown", "ShopItemView", kBundle);
    Configure("Shown", R"({"ShopItemView": {"rewardTypeFlag": "ClaimInstantInPopup"}})");
    Boot();
    PlayerData().gold.Set(100);
    for (const char* view : {"Quiet", "Shown"}) {
        // Set anew in each round, since the app is rebooted at the end of the previous one.
        ShopDatabase::Current().GetShopItem(kBundle)->ignoreSave = true;
        Tap(view);
        RunSeconds(0.5f);
        // The medal is unrelated to the purchase. It survives the reboot only if saves are no
        // longer held when Save is called.
        PlayerData().medal.Set(PlayerData().medal.Value() + 1);
        PlayerData().Save();
        RunFrames();
        Reboot();
        RunSeconds(kSettle);
    }
    // Two purchases of the bundle cost 10 gold and bring 4 gems, and each round adds one medal.
    EXPECT_EQ(PlayerData().gold.Value(), 90);
    EXPECT_EQ(PlayerData().gem.Value(), 4);
    EXPECT_EQ(PlayerData().medal.Value(), 2);
}

// The video has a product list of its own: 1 spin rather than the 3 that gold buys.
TEST_F(ShopItemViewTest, AVideoPaysInPlaceOfThePriceAndCountsAgainstTheStock) {
    AddButton("Ui", "Video");
    Configure("Ads", R"({"AdsManager": null, "OrvikAdsManager": {}})");
    Configure("Video", R"({"AdsItemButtonForShopItemView": {"watchAdsButton": "."}})");
    AddView("Ui", "Spins", "ShopItemView", kDailySpins, R"("adsButton": "#Video",)");
    Boot();

    // Calls the reward handler directly, so no advertisement has to be loaded or watched. The
    // player has no gold, yet the item is paid out and one of its two daily sales is used.
    Find<AdsItemButtonForShopItemView>()->RewardedHandler();
    EXPECT_EQ(PlayerData().gold.Value(), 0);
    EXPECT_EQ(PlayerData().spin.Value(), 1);
    EXPECT_EQ(DailyData().shopPriceStock[kDailySpins], 1);
}

// Goes through the reactions to a lack of gold on a single view. The player has none, so each tap
// on the item priced at 40 takes the unaffordable path.
TEST_F(ShopItemViewTest, APlayerWhoCannotPayIsLedWhereTheViewSays) {
    AddPopup("PopupShop");
    AddPopup("PopupShopItem", R"({"shopItemView": "#Refill"})");
    AddView("PopupShopItem", "Refill", "ShopItemView", kGems);
    AddButton("Ui", "Other");
    // The handler picks an item by the currency that is short. Spins cost gold, so it proposes key
    // 4, the bundle, while a click on the button itself proposes key 3, the gems.
    Configure("Other", R"({"PopupShopItemShowButton": {"shopItemKey": 3},
                           "QuantityHandlerScriptNotEnoughShopPopup": {"dict": [["Diamond", 3], ["Gold", 4]]}})");
    AddView("Ui", "Spins", "ShopItemView", kDailySpins,
            R"("quantityHandler": "#Other", "whenNotAffordableInvokeButton": "#Other",)");
    Boot();

    using enum NotAffordableHandlerEnum;
    // The order of the rows matters. The proposal stays in Refill between rows, so the last one
    // shows that the button puts the gems back after the bundle was proposed.
    const std::tuple<NotAffordableHandlerEnum, const char*, int> cases[] = {
        {None, "", kGems},
        {InvokeAction, "", kGems},
        {OpenAdsItemPopup, "", kGems},
        {OpenShopPopup, "PopupShop", kGems},
        {OpenShopAndInvokeAction, "PopupShop", kGems},
        {OpenShopNextAndInvokeAction, "PopupShop", kGems},
        {QuantityHandlerScript, "PopupShopItem", kBundle},
        {InvokeButton, "PopupShopItem", kGems},
    };
    for (const auto& [reaction, popup, proposed] : cases) {
        Find<ShopItemView>("Spins")->whenNotAffordable = reaction;
        Tap("Spins");
        EXPECT_EQ(TopPopup(), popup) << EnumName(reaction);
        EXPECT_EQ(Find<ShopItemView>("Refill")->Key(), proposed) << EnumName(reaction);
        // The popup is closed and given time to settle, or the next reaction could not show it
        // again.
        Popups().CloseCurrentInstant();
        RunSeconds(kSettle);
    }
    EXPECT_EQ(PlayerData().spin.Value(), 0);
}

// A message stands between the tap and the reaction; only the answer Yes may open the shop.
TEST_F(ShopItemViewTest, TheQuestionBeforeTheReactionCanBeDeclined) {
    AddPopup("PopupShop");
    AddNode("Dialogs", R"({"name": "Box", "active": false, "components": {"Label": {},
        "DialogMessage": {"txtMessage": ".", "btnMessageYes": "Yes", "btnMessageNo": "No"}}})");
    AddButton("Box", "Yes");
    AddButton("Box", "No");
    AddView("Ui", "Spins", "ShopItemView", kDailySpins,
            R"("whenNotAffordable": "OpenShopPopup", "showMessagePopupBeforeNotAffordableAction": true,
               "notAffordableMessagePopupContent": "Shop?",)");
    Boot();

    // The refusal comes first, so the empty popup name cannot be the result of an earlier popup
    // having been closed.
    for (const auto& [answer, popup] : {std::pair{"No", ""}, {"Yes", "PopupShop"}}) {
        Tap("Spins");
        EXPECT_EQ(Text("Box"), "Shop?");
        Tap(answer);
        RunSeconds(kSettle);
        EXPECT_EQ(TopPopup(), popup);
    }
}

// Covers the side where the use does not succeed: the item is handed to the game controller, then
// dropped without payment.
TEST_F(ShopItemViewTest, AnItemInUseIsPaidForOnlyIfTheUseSucceeds) {
    AddNode("Dialogs", R"({"name": "Using", "active": false, "components": {"DialogUseShopItemView": {}}})");
    AddView("Ui", "Bundle", "ShopItemView", kBundle, R"("clickAction": "SetUse", "whenNotAffordable": "None",)");
    Boot();
    BaseGameController& game = BaseFrameworkView::BaseGameController();
    // With no gold the item must not even be handed over, and the reaction None opens nothing in
    // its place.
    Tap("Bundle");
    EXPECT_FALSE(game.ShopItem());

    PlayerData().gold.Set(5);
    Tap("Bundle");
    EXPECT_TRUE(game.ShopItem());
    // The dialog is shown and closed without the item being used, which must clear it from the
    // controller and leave all 5 gold.
    Find<BaseDialog>("Using")->Show();
    Find<BaseDialog>("Using")->Close();
    EXPECT_FALSE(game.ShopItem());
    EXPECT_EQ(PlayerData().gold.Value(), 5);
}

// The view in the popup starts with the gems and takes over the key of the item that opened it, so
// the purchase yields spins.
TEST_F(ShopItemViewTest, APopupSellsACopyOfTheClickedItem) {
    AddPopup("PopupShopItem2", R"({"dependencies": ["."]})");
    Configure("PopupShopItem2", R"({"PopupDependencySetShopItem": {"shopItemView": "#Copy"}})");
    AddView("PopupShopItem2", "Copy", "ShopItemViewToSetup", kGems, R"("defaultLog": {"boosterName": "own"},)");
    AddView("Ui", "Spins", "ShopItemView", kDailySpins, R"("clickAction": "CustomHandler", "handlerScript": ".",)");
    Configure("Spins", R"({"ShopItemViewHandler_OpenPopup": {}})");
    Boot();
    PlayerData().gold.Set(40);

    Tap("Spins");
    Tap("Copy");
    EXPECT_EQ(PlayerData().spin.Value(), 3);
    EXPECT_EQ(Find<ShopItemViewToSetup>()->Key(), kDailySpins);
    // The copy takes the popup's own log settings, while the database entry keeps its empty name.
    // Writing through to the shared entry would change what other views report.
    EXPECT_EQ(Find<ShopItemViewToSetup>()->GetShopItem()->BoosterName(), "own");
    EXPECT_EQ(ShopDatabase::Current().GetShopItem(kDailySpins)->BoosterName(), "");
}

// The popup holds two pages and shows the one whose item matches the tapped view.
TEST_F(ShopItemViewTest, APreviewClosesWithItsPurchaseAndDoesNotOpenOnceSoldOut) {
    AddPopup("PopupPreviewShopItem", R"({"previews": ["#OtherPage", "#Page"]})");
    AddView("PopupPreviewShopItem", "OtherPage", "ShopItemViewPreview", kGems);
    AddView("PopupPreviewShopItem", "Page", "ShopItemViewPreview", kWeeklyMedals,
            R"("afterBought": "CloseCurrentPopup",)");
    AddView("Ui", "Medals", "ShopItemView", kWeeklyMedals, R"("clickAction": "Preview",)");
    Boot();
    PlayerData().gold.Set(40);

    Tap("Medals");
    EXPECT_FALSE(IsVisible("OtherPage"));
    Tap("Page");
    RunSeconds(kSettle);
    // 30 gold are left, enough for three more medals at 10, so it is the weekly stock of one that
    // keeps the preview shut.
    Tap("Medals");
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(PlayerData().medal.Value(), 1);
}

// Key 99 is not in the catalogue. The boot, a tap and a stock check together may log each message
// only once.
TEST_F(ShopItemViewTest, AViewWithoutAnItemDoesNothing) {
    AddView("Ui", "Ghost", "ShopItemView", 99);
    Boot();
    Tap("Ghost");
    Find<ShopItemView>()->CheckActiveIfInStock();
    EXPECT_EQ(Log::CountOf("not found 99"), 1);
    EXPECT_EQ(Log::CountOf("shop item not found err"), 1);
}

TEST_F(ShopItemViewTest, TheShopLeavesOutWhatIsSoldOutAndClosesOnlyItself) {
    AddPopup("PopupShopItem");
    AddPopup("PopupShop", R"({"shop": ["#Spins", "#Medals"]})");
    AddView("PopupShop", "Spins", "ShopItemView", kDailySpins);
    AddView("PopupShop", "Medals", "ShopItemView", kWeeklyMedals);
    Boot();
    // Two sales reach the daily limit of the spins, so the shop has to hide them without any
    // purchase being made here.
    DailyData().shopPriceStock.Set(kDailySpins, 2);
    const auto addCurrency = [] { SubjectController::CustomEvent().Publish(0); };

    Popups().ShowPopup<PopupShop>();
    EXPECT_FALSE(IsVisible("Spins"));
    EXPECT_TRUE(IsVisible("Medals"));
    addCurrency();
    RunSeconds(kSettle);
    EXPECT_EQ(TopPopup(), "PopupShop");

    // The flag asks the shop to close upon the event; the same event left it open when it was
    // shown without the flag.
    Popups().ShowPopup<PopupShop>(0, {}, CustomParameter{.boolValue = true});
    addCurrency();
    RunSeconds(kSettle);
    EXPECT_EQ(TopPopup(), "");

    // The shop was shown before, yet its reaction to the event must not close a different popup
    // that is now on top.
    Popups().ShowPopup("PopupShopItem");
    addCurrency();
    RunSeconds(kSettle);
    EXPECT_EQ(TopPopup(), "PopupShopItem");
}

}  // namespace
}  // namespace Orvik
