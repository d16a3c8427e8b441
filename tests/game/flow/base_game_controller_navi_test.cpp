#include "game/flow/tally_game.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/empty_ads_instances.h"

namespace Tally {

class AlwaysReadyAds : public EmptyAdsInstance {
public:
    // The callbacks are stored first, since CheckInitialized comes last and acts on the flags set
    // just before it.
    void SetupAction(int index, AdsCallbacks callbacks, bool bannerShow) override {
        AdsInstance::SetupAction(index, std::move(callbacks), bannerShow);
        SetInitialized(true);
        SetConsentReady(true);
        CheckInitialized();
    }

    bool IsInterstitialReady() const override { return true; }

    ENGINE_TYPE(AlwaysReadyAds, EmptyAdsInstance, ())
};

ENGINE_REGISTER(AlwaysReadyAds);

namespace {

using PlayClockTest = TallyTest;

/// With no dialog for it in the scene, each ad break that is due leaves a line.
int AdBreaks() { return Log::CountOf("not contains DialogAdBreak"); }

TEST_F(PlayClockTest, OnlySecondsInWhichThePlayerCanPlayAreCounted) {
    Play();
    RunSeconds(3.2f);
    Game().BoardBusy.Set(true);
    RunSeconds(3);
    Game().BoardBusy.Set(false);
    RunSeconds(1);
    // 3.2 + 1 seconds were playable, which counts as 4. The 3 busy seconds are left out.
    EXPECT_EQ(Game().GetPlayTime(), 4);

    // Away from the app, nobody plays.
    World::Current().SetForeground(false);
    RunSeconds(5);
    World::Current().SetForeground(true);
    EXPECT_EQ(Game().GetPlayTime(), 4);

    Post(GameActionEvent::Quit);
    RunSeconds(2);
    EXPECT_EQ(Game().GetPlayTime(), 4);
}

TEST_F(PlayClockTest, TheHintLightsWhenIdleAndATapPutsItOut) {
    Play();
    RunSeconds(9.5f);
    // The idle limit is 10 seconds, so the checks lie half a second to either side.
    EXPECT_FALSE(Game().hintLit);
    RunSeconds(1);
    EXPECT_TRUE(Game().hintLit);
    TapBoard();
    EXPECT_FALSE(Game().hintLit);
}

TEST_F(PlayClockTest, AnAdBreakIsDueAfterItsGapButNotForWhoeverBoughtNoAds) {
    Configure("Ads", R"({"AlwaysReadyAds": {}})");
    Play();
    // The first break comes between 19.5 and 20.5 seconds of play.
    RunSeconds(19.5f);
    EXPECT_EQ(AdBreaks(), 0);
    RunSeconds(1);
    EXPECT_EQ(AdBreaks(), 1);

    AdsManager::SetNoAds(true);
    // Longer than the gap before the first break, so another would have shown by now.
    RunSeconds(22);
    EXPECT_EQ(AdBreaks(), 1);
}

}  // namespace
}  // namespace Tally
