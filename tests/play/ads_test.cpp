/*
 * Plays the game with the local ad network, consent form and store in place of real ones, and
 * checks when ads are requested, shown, rewarded or gone for good. The tests act through buttons
 * and overlays, and set the services' switches, such as hasFill and failsToShow, to bring about
 * failures. Results are read from the services, the event journal and the player's stock. Several
 * tests relaunch or wipe the game, so what they check afterwards comes from stored data.
 */
#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/ui/inspect.h"
#include "foundation/storage/saved_data.h"
#include "game/rings/rules/solver.h"
#include "platform/local/event_journal.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_store.h"
#include "sdk/ads/ads_manager.h"
#include "support/game/game_test.h"

namespace Brannoc {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// The ads, the consent form and the store of the game, as a player meets them.
class AdsTest : public GameTest {
protected:
    static Platform::LocalAdNetwork& Network() { return Services::GetAs<AdNetwork, Platform::LocalAdNetwork>(); }
    static Platform::LocalConsent& Form() { return Services::GetAs<Consent, Platform::LocalConsent>(); }
    static Platform::LocalStore& Store() { return Services::GetAs<Engine::Store, Platform::LocalStore>(); }
    using Channel = Platform::EventJournal::Channel;
    static Platform::EventJournal& Journal() { return Platform::EventJournal::Current(); }
    static int ExtraTubes() {
        return PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::MoreTube)).Value();
    }

    /// Closes the interstitial of an ad break, if one has come.
    void DismissAnyAd() {
        if (Overlay::Kind() == "interstitial") Press("Close");
        // Runs whether or not an ad was there, so the board is at rest for the next step in both
        // cases.
        Settle();
    }

    /// Taps the video button and stays until the card lets the player claim the reward, or closes it at once. Returns
    /// as soon as the card has gone.
    void Watch(std::string_view videoButton, bool toTheEnd = true) {
        Press(videoButton);
        ASSERT_EQ(Overlay::Kind(), "rewarded");
        // The claim button cannot be tapped until the video has run long enough, whereas closing
        // works from the start.
        if (toTheEnd) ASSERT_TRUE(RunUntil([] { return CanTap("Claim"); }));
        Tap(toTheEnd ? "Claim" : "Close");
        ASSERT_TRUE(RunUntil([] { return !Overlay::Kind(); }));
    }
};

TEST_F(AdsTest, AFreshInstallAsksOnceAndRequestsNoAdBeforeTheAnswer) {
    Scenes::Load("intro", LoadMode::Single);
    ASSERT_TRUE(RunUntil([] { return CanTap("Accept"); }));
    // Leaves the form unanswered for a while, so that a request that does not wait for the answer
    // would show up.
    RunSeconds(10);
    EXPECT_THAT(Network().Requests(), IsEmpty());
    EXPECT_FALSE(Network().IsInitialized());
    EXPECT_EQ(Form().TimesShown(), 1);

    Tap("Accept");
    ASSERT_TRUE(RunUntil([] { return !NodeNamed("Intro"); }));
    RunSeconds(5);
    EXPECT_EQ(Form().TimesShown(), 1);
    EXPECT_THAT(Network().Requests(), Not(IsEmpty()));
    // The prompt of the loading screen and the ad network both asked; the answer to their one form counts once.
    for (const char* event : {"cmp_impression", "confirm_consent", "cmp_user_consent"}) {
        EXPECT_EQ(std::ranges::count(Journal().Names(Channel::analytics), event), 1) << event;
    }

    CloseAndRestart();
    Scenes::Load("intro", LoadMode::Single);
    ASSERT_TRUE(RunUntil([] { return !NodeNamed("Intro"); }));
    RunSeconds(5);
    // The count starts again with the restart, so zero means that the stored answer was enough to
    // begin requesting ads.
    EXPECT_EQ(Form().TimesShown(), 0);
    EXPECT_THAT(Network().Requests(), Not(IsEmpty()));
}

TEST_F(AdsTest, AVideoForUndoAtStockZeroGivesThreeThatSurviveAKillUnlessItIsClosedEarly) {
    StartAt(3);
    Undos().Set(0);
    // Plays the first move of a solution, so that there is something to undo while the stock is
    // empty.
    PourAndLand(Rules::Solve(Board()).value().front());
    ASSERT_FALSE(CanTap("Undo"));
    Watch("UndoVideo", false);
    // Gives a late reward time to arrive, so that zero means none was granted and not just none
    // yet.
    RunSeconds(4);
    EXPECT_EQ(Undos().Value(), 0);

    Watch("UndoVideo");
    ASSERT_TRUE(RunUntil([] { return Undos().Value() == 3; }));
    // Killed in the frame that granted them.
    Relaunch();
    EXPECT_EQ(Undos().Value(), 3);
}

TEST_F(AdsTest, TheExtraTubeIsOfferedForAVideoOnceALevelFromTheThirdLevel) {
    StartAt(1);
    // With no tubes in stock, a button that still shows up could only be the offer itself.
    PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::MoreTube)).Set(0);
    RunSeconds(3);
    EXPECT_FALSE(CanTap("MoreTube") || CanTap("MoreTubeVideo"));
    Solve();
    GoOn();

    // Going on from level 1 leads to level 2, the first with the offer. Level 3 shows that the
    // offer, gone once it is used, comes back with a new level.
    for (int level = 2; level < 4; ++level) {
        ASSERT_EQ(Game().Level(), level);
        const int tubes = Count(Board());
        Watch("MoreTubeVideo");
        ASSERT_TRUE(RunUntil([tubes] { return Count(Board()) == tubes + 1; })) << level;
        RunSeconds(3);
        EXPECT_FALSE(CanTap("MoreTube") || CanTap("MoreTubeVideo")) << level;
        // The tube went to the board, and the stock is left as it was.
        EXPECT_EQ(ExtraTubes(), 0);
        Solve();
        GoOn();
    }
}

TEST_F(AdsTest, NoAdsEndsBannersInterstitialsAndBreaksForGoodKeepsVideosAndIsRestoredAfterAWipe) {
    StartAt(5);
    ASSERT_TRUE(RunUntil([] { return Network().IsBannerVisible(); }));
    Press("NoAds");
    Press("Buy");
    ASSERT_EQ(Overlay::Kind(), "store");
    Press("Buy");
    RunSeconds(1);
    EXPECT_TRUE(AdsManager::NoAds());
    // The banner and the medium rectangle are separate formats, and both have to go.
    EXPECT_FALSE(Network().IsBannerVisible() || Network().IsBannerVisible(AdFormat::MediumRectangle));
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Congratulations! no more ads displayed"));
    Press("Ok");
    EXPECT_FALSE(CanTap("NoAds"));

    // Long enough for ad breaks and the interstitial's gap, over two levels.
    for (int level = 0; level < 2; ++level) {
        RunSeconds(250);
        Solve();
        GoOn();
    }
    EXPECT_FALSE(Network().IsBannerVisible());
    EXPECT_EQ(std::ranges::count(Journal().Names(Channel::analytics), "show_interstitial"), 0);

    Undos().Set(0);
    PourAndLand(Rules::Solve(Board()).value().front());
    Watch("UndoVideo");
    EXPECT_TRUE(RunUntil([] { return Undos().Value() == 3; }));

    Relaunch();
    RunSeconds(5);
    EXPECT_FALSE(Network().IsBannerVisible());

    // Removes the game's own record of the purchase, while the store keeps its receipt.
    Orvik::OrvikExtensions::DeleteData();
    RunFrames();
    Restart();
    Launch();
    RunSeconds(2);
    // Proves that the wipe worked; otherwise the check after Restore could pass on a flag that was
    // never cleared.
    ASSERT_FALSE(AdsManager::NoAds());
    Press("Pause");
    Press("Settings");
    Press("Restore");
    EXPECT_TRUE(AdsManager::NoAds());
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Congratulations! no more ads displayed"));
}

TEST_F(AdsTest, WithoutFillAStoreOrAConnectionTheGameGoesOnRetriesAsItShouldAndNoFlagStaysSet) {
    // Both failures are set before the game starts, so that its first requests and the start of
    // the store already meet them.
    Network().hasFill = false;
    Store().startFailure = StoreStartFailure::PurchasingUnavailable;
    StartAt(5);
    Undos().Set(0);
    PourAndLand(Rules::Solve(Board()).value().front());
    RunSeconds(60);
    // Four gaps mean five requests. They add up to 40 seconds of the 60 that ran: three equal
    // waits, then one twice as long.
    EXPECT_THAT(Network().SecondsBetweenRequests(AdFormat::Interstitial), ElementsAre(8, 8, 8, 16));
    EXPECT_THAT(Network().SecondsBetweenRequests(AdFormat::Banner), ElementsAre(8, 8, 8, 16));
    // The button may be absent without a loaded video. If it is there, pressing it must leave no
    // overlay behind, and the same goes for the purchase below.
    if (CanTap("UndoVideo")) Press("UndoVideo");
    Press("NoAds");
    if (CanTap("Buy")) Press("Buy");
    Press("Close");
    EXPECT_EQ(Overlay::Kind(), std::nullopt);

    Network().hasFill = true;
    // From here videos load but fail when shown, so the button comes back and pressing it opens
    // nothing.
    Network().failsToShow = true;
    // The longer limit leaves room for the waits that have grown with the failed loads.
    ASSERT_TRUE(RunUntil([] { return CanTap("UndoVideo"); }, 70)) << "the video never loaded again";
    Press("UndoVideo");
    EXPECT_EQ(Overlay::Kind(), std::nullopt);
    device.SetOnline(false);
    DismissAnyAd();
    Solve();
    GoOn();
    RunSeconds(30);

    device.SetOnline(true);
    Network().failsToShow = false;
    // The longest back-off is two minutes; an ad break may come meanwhile.
    for (float waited = 0; !CanTap("UndoVideo"); waited += kFrame) {
        // Ten seconds more than the longest back-off, counted in frames of game time.
        ASSERT_LT(waited, 130) << "the video never came back";
        // An ad break lies over the video button, which could then not be tapped until the limit
        // ran out. That is why the loop goes frame by frame and closes it.
        if (Overlay::Kind() == "interstitial" && CanTap("Close")) Tap("Close");
        RunFrames();
    }
    DismissAnyAd();
    Undos().Set(0);
    PourAndLand(Rules::Solve(Board()).value().front());
    Watch("UndoVideo");
    EXPECT_TRUE(RunUntil([] { return Undos().Value() == 3; }));
    RunSeconds(11);
    // These flags belong to no single ad. After failed shows, a lost connection and a finished
    // video, one left set would still be seen here.
    EXPECT_FALSE(AdsManager::IsAdsOpened() || AdsManager::AppLeaving() || AdsManager::WaitAtt());
    DismissAnyAd();
    Solve();
}

}  // namespace
}  // namespace Brannoc
