/*
 * Checks when offers and packs come up by themselves and when they must stay away. One fixture
 * covers a timed offer with a button that opens it again, the other a popup holding two packs that
 * the home screen or the start of a game can propose. Tests move between screens, let delays run
 * out, and look at which popup is on top. Purchases, levels, restarts and the removal of ads
 * change what may be shown next.
 */
#include "core/saves/session_data.h"
#include "economy/offers/popup_offer.h"
#include "economy/offers/popup_pack.h"
#include "economy/shop/shop_test.h"
#include "game/flow/base_game_controller.h"
#include "sdk/ads/ads_manager.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

class OfferTest : public ShopTest {
protected:
    void SetUp() override {
        AddPopup("PopupShop");
        AddPopup("PopupOffer", R"({"offers": ["#Bundle"]})");
        AddView("PopupOffer", "Bundle", "ShopItemViewSpecialOffer", kBundle, R"("countDownView": "#Left",)");
        AddNode("Bundle", R"({"name": "Left", "components": {"Label": {}, "CountDownView": {"txt": "."}}})");
        AddButton("HomeScreen", "Reopen");
        Configure("Reopen", R"({"ButtonOpenOffer": {"key": 4, "btn": "."}})");
        Configure("HomeScreen", R"({"HomeScreen": {"offerButtons": ["Reopen"]}})");
        Boot();
        PlayerData().tutorialStep = -1;
        PlayerData().gold.Set(50);
    }

    // Sets the flag by hand before showing the screen, so the visit does not count as the first
    // one since the start.
    static void GoHome() {
        BaseScreen::IsInitialized() = true;
        Host().Show<HomeScreen>(false);
    }
};

TEST_F(OfferTest, ItWaitsForOtherPopupsAndEndsWithItsPurchase) {
    GoHome();
    Popups().ShowPopup("PopupShop");
    // Far longer than the delay of the offer, which has to wait as long as the shop is open.
    RunSeconds(3);
    EXPECT_FALSE(IsVisible("Reopen"));
    Popups().CloseCurrentInstant();
    RunSeconds(0.6f);
    // An assertion that stops the test, since the tap on the bundle makes sense only with the
    // offer on top.
    ASSERT_EQ(TopPopup(), "PopupOffer");
    EXPECT_TRUE(IsVisible("Reopen"));

    Tap("Bundle");
    RunFrames(2);
    EXPECT_EQ(PlayerData().gem.Value(), 5);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(IsVisible("Reopen"));

    // The purchase ends the offer for the same day. One day later it may come up again.
    for (const auto& [days, popup] : {std::pair{0, ""}, {1, "PopupOffer"}}) {
        ComeBack(days);
        GoHome();
        RunSeconds(2);
        EXPECT_EQ(TopPopup(), popup);
    }
}

TEST_F(OfferTest, ItRunsOnAfterAKillAndClosesWhenItsTimeIsUp) {
    GoHome();
    RunSeconds(1.5f);
    // The offer goes by the wall clock, so the 57 seconds count although a restart follows. The
    // button then opens the same offer with two seconds left.
    WallClock::Advance(TimeSpan::FromSeconds(57));
    Reboot();
    GoHome();
    Tap("Reopen");
    EXPECT_EQ(Text("Left"), "00:00:02");

    RunSeconds(3);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(IsVisible("Reopen"));
}

TEST_F(OfferTest, StartingAGameCallsItOff) {
    // The game starts either at once or after 30 frames, in both cases before the offer has come
    // up. A cancelled offer must not be recorded as made, or it would be lost for the day.
    for (const int frames : {0, 30}) {
        GoHome();
        RunFrames(frames);
        SubjectController::ClearGameDisposables();
        Host().Show<PlayScreen>(false);
        RunSeconds(2);
        EXPECT_FALSE(DailyData().offerChecker[kBundle]) << frames;
    }
}

class PackTest : public ShopTest {
protected:
    // Done in the constructor, so the tests can add settings of their own before they boot.
    PackTest() {
        AddPopup("PopupPack", R"({"items": ["#NoAds", "#Medals"], "dependencies": ["."]})");
        Configure("PopupPack", R"({"DependencyHomeShowPackOnStart": {"loopLastValue": true}})");
        AddButton("PopupPack", "Close");
        AddView("PopupPack", "NoAds", "PopupPackItem", kNoAds, R"("btnClose": "#Close",)");
        AddView("PopupPack", "Medals", "PopupPackItem", kWeeklyMedals);
        Configure("HomeScreen", R"({"HomeScreen": {"checkShowPopups": ["Pack"]}})");
    }

    /// The pack that comes up, if any.
    std::string GoHomeAt(int level) {
        PlayerData().currentLevel.Set(level);
        BaseScreen::IsInitialized() = true;
        // Passing through the play screen makes the next step a real return to the home screen.
        // The wait lets the change finish first.
        Host().Show<PlayScreen>(false);
        RunSeconds(kSettle);
        Host().Show<HomeScreen>(false);
        return IsVisible("NoAds") ? "NoAds" : IsVisible("Medals") ? "Medals" : "";
    }
};

TEST_F(PackTest, WithoutAPackItDoesNotShow) {
    Boot();
    const Ref<PopupPack> popup = Find<PopupPack>();
    // Neither a call without a pack nor one for a pack that has no view here may open an empty
    // popup.
    popup->Show();
    popup->ShowPack(kGems);
    EXPECT_EQ(TopPopup(), "");

    popup->ShowPack(kWeeklyMedals);
    // The popup shows one pack at a time, so the second replaces the first. One tap on Close then
    // has to leave no popup behind.
    popup->ShowPack(kNoAds);
    EXPECT_TRUE(IsVisible("NoAds"));
    EXPECT_FALSE(IsVisible("Medals"));
    EXPECT_EQ(BaseFrameworkView::SessionData().packShowed[kNoAds], 1);
    Tap("Close");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(PackTest, TheRemovalOfAdsIsProposedOnceAtEachListedLevel) {
    Boot();
    // The first return proposes nothing even at level 5. The second one does, and the third is
    // silent because that level has had its turn. Level 31 brings nothing and 45 proposes the pack
    // again.
    const std::pair<int, const char*> visits[] = {{5, ""}, {5, "NoAds"}, {5, ""}, {31, ""}, {45, "NoAds"}};
    for (const auto& [level, pack] : visits) EXPECT_EQ(GoHomeAt(level), pack) << level;
    AdsManager::SetNoAds(true);
    EXPECT_EQ(GoHomeAt(60), "");
}

TEST_F(PackTest, TheFirstHomeScreenProposesAPackThatCanStillBeBought) {
    // With these settings even the first home screen after a start may propose a pack, which is
    // why the test restarts before each further visit. Level 4 is too early, and once ads are
    // removed the choice falls on the medals.
    Configure("PopupPack", R"({"DependencyHomeShowPackOnStart": {"show_pack_on_start": {"value": true},
                                                                 "prior_no_ads_pack": {"value": true}}})");
    Boot();
    EXPECT_EQ(GoHomeAt(4), "");
    Reboot();
    EXPECT_EQ(GoHomeAt(5), "NoAds");
    Reboot();
    AdsManager::SetNoAds(true);
    EXPECT_EQ(GoHomeAt(5), "Medals");
}

TEST_F(PackTest, AfterAGameStartsTheFirstPackThatFitsComesUpWhenItsDelayIsOver) {
    // An entry fits as long as the level has not passed its value. Level 1 fits both, so the first
    // entry wins. Level 5 fits only the one with 100. If ads are already removed, the first entry
    // is skipped even at level 1.
    SetGameSetting(R"({"packShowAfterInitGame": [
        {"key": 0, "levelConditionCheck": {"condition": "AfterLevel", "value": 2}, "delayCheck": 1},
        {"key": 2, "levelConditionCheck": {"condition": "AfterLevel", "value": 100}, "delayCheck": 1}]})");
    const struct {
        int level;
        bool noAds;
        const char* pack;
    } cases[] = {{1, false, "NoAds"}, {5, false, "Medals"}, {1, true, "Medals"}};
    for (const auto& [level, noAds, pack] : cases) {
        Reboot();
        AdsManager::SetNoAds(noAds);
        PlayerData().currentLevel.Set(level);
        BaseFrameworkView::BaseGameController().AfterInitGame();
        // The delay is one second: nothing may show after 0.9, and the pack has to be there after
        // 1.1.
        RunSeconds(0.9f);
        EXPECT_EQ(TopPopup(), "") << level << noAds;
        RunSeconds(0.2f);
        // The expected name is turned into a string below, so the characters are compared and not
        // two pointers.
        EXPECT_EQ(IsVisible("NoAds")    ? "NoAds"
                  : IsVisible("Medals") ? "Medals"
                                        : "",
                  std::string(pack))
            << level << noAds;
    }
}

}  // namespace
}  // namespace Orvik
