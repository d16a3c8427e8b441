/*
 * Boots the ads manager inside the framework and judges it by its log lines and the journalled
 * analytics events. One test follows a rewarded ad until its readiness shows in videoAdsReady; the
 * other sends the app to the background and back to see whether an interstitial appears.
 * Configuration and remote defaults are written in the fixture's constructor, so they are in place
 * before a test calls Boot.
 */
#include "sdk/ads/orvik_ads_manager.h"

#include "engine/time/date_time.h"
#include "platform/local/event_journal.h"
#include "sdk/consent/consent_cycle.h"
#include "support/framework/framework_test.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/popups/base_popup.h"

namespace Orvik {
namespace {

class OrvikAdsManagerTest : public FrameworkTest {
protected:
    OrvikAdsManagerTest() {
        Configure("Ads", R"({"AdsManager": null, "OrvikAdsManager": {"popupManager": "/Ui/Popups"},
                             "AdsInstanceAdmob": {"videoId": "unit/reward", "interstitialId": "unit/inters"}})");
        SetRemoteDefault("turn_off_focus_ads", "false");
        SetRemoteDefault("seconds_to_dispose_ads", "600");
        SetRemoteDefault("interstitial_time_gap", "0");
        AddNode("Dialogs", R"({"name": "Message", "components": {"DialogMessage": {}}})");
        ConsentCycle::SetConsentCached(true);
    }

    static OrvikAdsManager& Ads() { return *Find<OrvikAdsManager>(); }

    // The wall clock moves five seconds while the app is in the background. The short run
    // afterwards gives the return time to be handled before the caller reads its counters.
    void LeaveAndReturn() {
        world->SetForeground(false);
        WallClock::Advance(TimeSpan::FromSeconds(5));
        world->SetForeground(true);
        RunSeconds(0.2f);
    }
};

TEST_F(OrvikAdsManagerTest, ItIsFoundAsTheAdsServiceAndMirrorsTheRewardedAd) {
    Boot();
    EXPECT_EQ(Kernel::Resolve<AdsManager>().GetType().Name(), "OrvikAdsManager");
    EXPECT_FALSE(Ads().videoAdsReady.Value());
    ASSERT_TRUE(RunUntil([] { return Ads().IsVideoAdsReady(); }));
    EXPECT_TRUE(Ads().videoAdsReady.Value());
}

TEST_F(OrvikAdsManagerTest, ADialogThatAsksForQuietKeepsTheReturnInterstitialAway) {
    Boot();
    RunSeconds(5);
    const auto refusals = [] { return Log::CountOf("OnApplicationFocusValid is False"); };
    const auto shows = [] {
        using Platform::EventJournal;
        return Count(EventJournal::Current().ParametersOf(EventJournal::Channel::analytics, "show_interstitial"));
    };
    BaseDialog& dialog = *Find<BaseDialog>();
    // Only a dialog that is both shown and quiet refuses the interstitial. The last row closes the
    // dialog but leaves the flag set, which proves that the flag alone has no effect.
    const struct {
        bool shown;
        bool quiet;
        bool refused;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& [shown, quiet, refused] : cases) {
        // Both counts grow over the whole test, so each round compares differences.
        const int before = refusals();
        const int showsBefore = shows();
        dialog.turnOffInFocusAds = quiet;
        if (shown)
            dialog.Show();
        else
            dialog.Close();
        LeaveAndReturn();
        EXPECT_EQ(refusals() - before, refused ? 1 : 0) << shown << quiet;
        EXPECT_EQ(shows() - showsBefore, refused ? 0 : 1) << shown << quiet;
        // An interstitial that did appear has to be closed here, or it would still be open in the
        // next round.
        if (!refused) {
            ASSERT_TRUE(RunUntil([] { return CanTap("Close"); }));
            Tap("Close");
        }
        RunSeconds(11);
    }
}

}  // namespace
}  // namespace Orvik
