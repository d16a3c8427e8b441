/*
 * Runs the AdMob ads service against a local ad network and a local consent form, from the consent
 * answer through loading, showing and rewarding to the reload. The fixture writes the
 * configuration before booting, and most tests then start from a cached consent, a few seconds of
 * loading and an emptied event journal. From there they steer the network through its switches,
 * such as no fill or a failure to show, and press the buttons on the ad overlay. Outcomes are read
 * from the manager's shared flags, the network's list of requests and the order of events in the
 * journal.
 */
#include "sdk/admob/ads_instance_admob.h"

#include <regex>

#include "core/saves/reactive_player_data.h"
#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "platform/local/event_journal.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_consent.h"
#include "sdk/ads/orvik_ads_manager.h"
#include "sdk/analytics/records/ad_logs.h"
#include "sdk/consent/admob_consent_helper.h"
#include "sdk/consent/consent_prompts.h"
#include "sdk/services_test.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using Platform::EventJournal;
using Platform::LocalAdNetwork;
using testing::ElementsAre;

class Admob : public FrameworkTest {
protected:
    // Configuration and remote defaults have to be in place before Boot, so they are set here, and
    // tests add their own on top before they boot. The five unit ids differ, which lets a test
    // tell from an id where it came from.
    Admob() {
        Configure("Ads", R"({"AdsManager": null, "OrvikAdsManager": {}, "AdsInstanceAdmob": {"loadGDPR": true,
            "bannerId": "unit/banner", "interstitialId": "unit/inters", "videoId": "unit/reward", "openId": "unit/onopen",
            "nativeBannerId": "unit/native"}})");
        SetRemoteDefault("turn_off_focus_ads", "true");
        SetRemoteDefault("load_native_ads", "true");
    }

    static Platform::LocalAdNetwork& Network() { return Services::GetAs<AdNetwork, Platform::LocalAdNetwork>(); }
    static Platform::LocalConsent& Form() { return Services::GetAs<Consent, Platform::LocalConsent>(); }
    static OrvikAdsManager& Ads() { return *Find<OrvikAdsManager>(); }
    static AdsInstanceAdmob& Instance() { return *Find<AdsInstanceAdmob>(); }

    // Consent is cached before the boot so that no form holds up the first requests. The five
    // seconds let the ads load, and the journal is then emptied so that a test sees only the
    // events it causes. Nothing here asserts that ads are ready, since some tests boot offline or
    // without fill.
    void BootWithConsent() {
        ConsentCycle::SetConsentCached(true);
        Boot();
        Ads().StartEnableBanner();
        RunSeconds(5);
        EventJournal::Current().ForgetRecent();
    }

    // Waits for the button because overlays and forms can appear some frames later. If it never
    // comes, the ASSERT ends only this helper and the test goes on.
    void Press(std::string_view button) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(button); })) << button;
        Tap(button);
        RunSeconds(0.5f);
    }

    // Only opens the video. The reward is counted when the callback runs, which takes a later
    // press on "Claim"; "Close" ends the video unpaid.
    void WatchVideo() {
        Ads().ShowVideoAds([this] { ++rewards; }, "test");
        RunSeconds(0.5f);
    }

    // Keeps just the ad steps and paid events, so that screen views and placement events do not
    // disturb a check of their order.
    static std::vector<std::string> AdEventNames() {
        std::vector<std::string> names = EventJournal::Current().Names(EventJournal::Channel::analytics);
        std::erase_if(
            names, [](const std::string& name) { return !name.starts_with("admob_") && !name.starts_with("paid_"); });
        return names;
    }

    int rewards = 0;
};

TEST_F(Admob, PromptAndInstanceShareOneFormAndNothingIsRequestedBeforeItsAnswer) {
    Boot();
    const Ref<AskGDPRScript> prompt = Make<AskGDPRScript>();
    // The prompt asks here while the instance, configured with loadGDPR, asks for itself. Both
    // have to end up waiting for the same form.
    prompt->Ask();
    RunSeconds(10);
    EXPECT_EQ(Overlay::Kind(), "consent");
    EXPECT_FALSE(prompt->Ready() || Network().IsInitialized());
    EXPECT_THAT(Network().Requests(), testing::IsEmpty());

    Press("Accept");
    RunSeconds(3);
    EXPECT_TRUE(prompt->Ready() && Ads().videoAdsReady.Value() && AdmobConsentHelper::CanShowPersonalizedAds());
    EXPECT_EQ(Form().TimesShown(), 1);

    Reboot();
    Ads().StartEnableBanner();
    RunSeconds(5);
    // The count starts anew with the reboot, so zero means that the cached answer was used and no
    // form came up.
    EXPECT_EQ(Form().TimesShown(), 0);
    EXPECT_TRUE(Network().IsBannerVisible());
}

TEST_F(Admob, AConsentErrorReleasesThePromptButTheInstanceWaitsAndAsksAgainOnAReturn) {
    Form().formFailsToLoad = true;
    Boot();
    const Ref<AskGDPRScript> prompt = Make<AskGDPRScript>();
    prompt->Ask();
    // Just over thirty seconds is enough for the prompt to give up on the form. It then reports
    // ready although no consent was cached and the network was not initialised.
    RunSeconds(31);
    EXPECT_TRUE(prompt->Ready());
    EXPECT_FALSE(ConsentCycle::IsConsentCached() || Network().IsInitialized() || AdsManager::WaitAtt());

    Form().formFailsToLoad = false;
    // Leaving and returning is what makes the instance ask again, now with a form that loads.
    world->SetForeground(false);
    world->SetForeground(true);
    Press("Reject");
    RunSeconds(3);
    EXPECT_TRUE(Ads().IsVideoAdsReady());
    // A rejection is still an answer: the network starts and loads videos, while the helper
    // reports that the consent given does not cover ads.
    EXPECT_FALSE(AdmobConsentHelper::CanShowAds());
}

TEST_F(Admob, TheAnswerIsReportedAlsoOnScreenAndReleasesAHostThatTimedOutWaitingForIt) {
    Configure("Ads", R"({"OrvikAdsManager": {"waitConsentForm": true}})");
    Launch();
    // The wait outlasts the loading timeout but not the need for an answer: the kernel is loaded,
    // yet stays not ready until the form is accepted.
    RunSeconds(31);
    ASSERT_TRUE(Kernel::IsLoaded());
    EXPECT_FALSE(Kernel::IsReady());

    Press("Accept");
    RunSeconds(1);
    EXPECT_TRUE(Kernel::IsReady());
    std::vector<std::string> names = EventJournal::Current().Names(EventJournal::Channel::analytics);
    // The three consent events are the ones expected to begin with "c", and this filter drops the
    // rest of the launch.
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("c"); });
    EXPECT_THAT(names, ElementsAre("cmp_impression", "confirm_consent", "cmp_user_consent"));
    EXPECT_THAT(EventJournal::Current().ParametersOf(EventJournal::Channel::user, "consent_status"),
                ElementsAre(testing::HasSubstr(R"(" consent")")));
    for (const char* event : {"cmp_impression", "confirm_consent", "cmp_user_consent"}) {
        EXPECT_EQ(Log::CountOf(fmt::format("Vostrel Log: {}", event)), 1) << event;
    }
}

TEST_F(Admob, ThePlainPromptOnlyShowsTheForm) {
    // Creating the script is enough to bring up the form; unlike AskGDPRScript it needs no call to
    // Ask. The answer reaches the preferences but is not cached for the ads service.
    Make<GDPRScript>();
    Press("Accept");
    EXPECT_TRUE(AdmobConsentHelper::IsGDPR());
    EXPECT_FALSE(ConsentCycle::IsConsentCached());
}

TEST_F(Admob, AdsNeedConsentToStoreAndConsentOrInterestForTheRest) {
    // In these strings the character at position n, counted from one, stands for vendor or purpose
    // n. This one is 755 long with only the last set, so it names vendor 755 alone.
    const std::string vendor = std::string(754, '0') + '1';
    // The first row consents to everything. The second has purpose 1 only, which is too little.
    // The third adds legitimate interest for purposes 2, 7, 9 and 10, which allows ads but not
    // personalised ones. The fourth shows that interest cannot replace consent for purpose 1. In
    // the last, the vendor string stops at 754, so vendor 755 counts as refused.
    const struct {
        std::string purposes, vendors, purposeInterests, vendorInterests;
        bool ads, personalised;
    } cases[] = {
        {"1111111111", vendor, "", "", true, true},
        {"1000000000", vendor, "", "", false, false},
        {"1000000000", vendor, "0100001011", vendor, true, false},
        {"0111111111", vendor, "1111111111", vendor, false, false},
        {"1111111111", std::string(754, '1'), "", "", false, false},
    };
    for (const auto& answer : cases) {
        Preferences::SetString("IABTCF_PurposeConsents", answer.purposes);
        Preferences::SetString("IABTCF_VendorConsents", answer.vendors);
        Preferences::SetString("IABTCF_PurposeLegitimateInterests", answer.purposeInterests);
        Preferences::SetString("IABTCF_VendorLegitimateInterests", answer.vendorInterests);
        EXPECT_EQ(AdmobConsentHelper::CanShowAds(), answer.ads) << answer.purposes;
        EXPECT_EQ(AdmobConsentHelper::CanShowPersonalizedAds(), answer.personalised) << answer.purposes;
    }
}

TEST_F(Admob, AUnitIdComesFromTestModeThenRemoteValuesThenTheComponent) {
    // Each id shows one step of the order: the open and interstitial ids have a remote value,
    // while the video id has none and falls back to "unit/reward" from the component.
    SetRemote(R"({"enabled_pam": true, "pam_admob_open_id": "pam/open", "admob_inter_ad_id": "remote/inter"})");
    BootWithConsent();
    EXPECT_EQ(Instance().OpenId(), "pam/open");
    EXPECT_EQ(Instance().InterstitialId(), "remote/inter");
    EXPECT_EQ(Instance().VideoId(), "unit/reward");
    Instance().EnableTestAds();
    // Test mode wins over the configured "unit/native", and the native banner uses the test unit
    // of the plain banner format.
    EXPECT_EQ(Instance().NativeBannerId(), Network().TestUnit(AdFormat::Banner));
}

TEST_F(Admob, AVideoPaysOnlyWhenWatchedEvenIfTheAdsAreClearedMeanwhile) {
    BootWithConsent();
    WatchVideo();
    EXPECT_FALSE(Ads().videoAdsReady.Value());
    // Closing early pays nothing, but a new video still has to load.
    Press("Close");
    ASSERT_TRUE(RunUntil([] { return Ads().videoAdsReady.Value(); }));
    EXPECT_EQ(rewards, 0);
    Ads().ClearAds();
    EXPECT_FALSE(Ads().videoAdsReady.Value()) << "a dropped video is not ready";
    ASSERT_TRUE(RunUntil([] { return Ads().videoAdsReady.Value(); }));

    WatchVideo();
    // The video on screen survives the clear: it can still be claimed, pays once, and its
    // successor loads afterwards.
    Ads().ClearAds();
    RunSeconds(4);
    EXPECT_TRUE(AdsManager::VideoOpened()) << "the first video's clear must not end this one's flag";
    Press("Claim");
    RunSeconds(4);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Ads().videoAdsReady.Value());
    EXPECT_FALSE(AdsManager::IsAdsOpened());
}

TEST_F(Admob, AWatchedAndClickedVideoPostsItsStepsInOrder) {
    BootWithConsent();
    // Makes the network report a click on the ad, which is where paid_ad_click in the expected
    // order comes from.
    Network().clicks = true;
    WatchVideo();
    Press("Claim");
    RunSeconds(2);
    EXPECT_THAT(AdEventNames(),
                ElementsAre("admob_ad_open_success", "paid_ad_click", "paid_ad_impression", "admob_reward_earn",
                            "admob_ad_close", "admob_ad_request", "admob_ad_load_success"));
}

TEST_F(Admob, AnInterstitialAndAVideoSendTheirEventsInOrder) {
    // The installation id is drawn afresh for each data folder.
    const auto events = [] {
        // Returns what has happened since the previous call, because the journal is emptied each
        // time. The random id is replaced by a fixed one so that whole lines can be compared.
        std::vector<std::string> events = RecentEvents();
        for (std::string& event : events) {
            event = std::regex_replace(event, std::regex(R"("fb_instance_id":"\w+")"), R"("fb_instance_id":"id")");
        }
        EventJournal::Current().ForgetRecent();
        return events;
    };
    // The revenue is 0.015 held as a float, which is really 0.014999999664723873; times a million
    // that gives 14999.999664723873. The doubled braces are fmt's way of writing literal ones.
    const auto paid = [](std::string_view format, std::string_view placement) {
        return fmt::format(R"(paid_ad_impression {{"valuemicros":14999.999664723873,"value":0.014999999664723873,)"
                           R"("currency":"USD","precision":"Estimated","ad_format":"{}","fb_instance_id":"id",)"
                           R"("ad_placement":"{}","ad_source":"admob","ad_platform":"googleadmob"}})",
                           format, placement);
    };
    BootWithConsent();

    ASSERT_TRUE(Ads().ShowInterstitial(Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial("next")));
    Press("Close");
    RunSeconds(2);
    // The shown ad carries the response id from its load during the boot, number 3, and the
    // replacement gets a new one, number 6. The request names its unit by the last six characters,
    // so "unit/inters" appears as "inters".
    EXPECT_THAT(
        events(),
        ElementsAre(
            R"(screen_view {"screen_name":"IntersAds","network_connect_type":"wifi"})",
            R"(show_interstitial {"placement":"next","level":0,"mode":"classic","network_connect_type":"wifi"})",
            R"(show_interstitial_times__0001 {"network_connect_type":"wifi"})",
            R"(af:show_interstitial_times__0001 {"network_connect_type":"wifi"})",
            R"(af:af_ad_view {"af_adrev_ad_type":"show_interstitial"})", "af:show_interstitial {}",
            R"(admob_ad_open_success {"ad_source":"local.TestAdapter","ad_value":15000.0,"ad_response_id":"test-response-3"})",
            paid("interstitial", "next"), R"(screen_view {"screen_name":"","network_connect_type":"wifi"})",
            R"(admob_ad_close {"ad_source":"local.TestAdapter"})", R"(admob_ad_request {"ad_id":"inters"})",
            R"(admob_ad_load_success {"ad_source":"local.TestAdapter","ad_response_id":"test-response-6"})"));

    WatchVideo();
    Press("Claim");
    RunSeconds(2);
    // The video had loaded as response 5 before the interstitial was shown, and its replacement
    // follows that of the interstitial as number 7.
    EXPECT_THAT(
        events(),
        ElementsAre(
            R"(show_video {"placement":"test"})", R"(af:show_video {"placement":"test","af_adrev_ad_type":"video"})",
            R"(screen_view {"screen_name":"RewardedAds","network_connect_type":"wifi"})",
            R"(admob_ad_open_success {"ad_source":"local.TestAdapter","ad_value":15000.0,"ad_response_id":"test-response-5"})",
            paid("rewarded_video", "test"),
            R"(admob_reward_earn {"ad_source":"local.TestAdapter","ad_response_id":"test-response-5"})",
            R"(video_rewarded {"placement":"test","level":0,"mode":"classic","network_connect_type":"wifi"})",
            "af:video_rewarded {}", R"(af:af_ad_view {"af_adrev_ad_type":"video_rewarded"})",
            R"(screen_view {"screen_name":"","network_connect_type":"wifi"})",
            R"(admob_ad_close {"ad_source":"local.TestAdapter"})", R"(admob_ad_request {"ad_id":"reward"})",
            R"(admob_ad_load_success {"ad_source":"local.TestAdapter","ad_response_id":"test-response-7"})"));
}

TEST_F(Admob, AFailureToShowLeavesNoFlagSetAndReloads) {
    BootWithConsent();
    Network().failsToShow = true;
    WatchVideo();
    // Called on the instance directly, so the manager's own rule about when an interstitial may
    // show does not get in the way.
    Instance().ShowInterstitial(false);
    // Two seconds are enough for the interstitial to be ready again but not for the video, which
    // needs the further seven. Neither failed attempt may leave an "opened" flag behind, as that
    // would block later ads.
    RunSeconds(2);
    EXPECT_FALSE(AdsManager::IsAdsOpened() || Ads().videoAdsReady.Value());
    EXPECT_TRUE(Instance().IsInterstitialReady());
    RunSeconds(7);
    EXPECT_TRUE(Ads().videoAdsReady.Value());
    EXPECT_EQ(std::ranges::count(AdEventNames(), "admob_ad_open_fail"), 2);
}

TEST_F(Admob, FailedLoadsBackOffUpToEachFormatsCap) {
    Network().hasFill = false;
    BootWithConsent();
    // 8,000 frames of 0.1 s are 800 seconds. Both expected lists add up to 776 s: three waits of
    // 8, then doubling up to 256 for interstitials and 128 for the others. One more wait at the
    // cap would not fit.
    for (int i = 0; i < 8'000; ++i) world->Frame(0.1f);
    EXPECT_THAT(Network().SecondsBetweenRequests(AdFormat::Interstitial),
                ElementsAre(8, 8, 8, 16, 32, 64, 128, 256, 256));
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Banner}) {
        EXPECT_THAT(Network().SecondsBetweenRequests(format),
                    ElementsAre(8, 8, 8, 16, 32, 64, 128, 128, 128, 128, 128));
    }
}

TEST_F(Admob, OfflineNothingIsAskedForUntilTheConnectionIsBack) {
    device.SetOnline(false);
    BootWithConsent();
    EXPECT_THAT(Network().Requests(), testing::IsEmpty());
    device.SetOnline(true);
    // No call asks for ads here; the requests have to start by themselves once the device is
    // online.
    RunSeconds(9);
    EXPECT_TRUE(Ads().IsVideoAdsReady() && Ads().IsInterstitialAdsReady() && Network().IsBannerVisible());
}

TEST_F(Admob, AReturnAfterMoreThanHalfAnHourReloadsAllButTheAppOpenAd) {
    BootWithConsent();
    // The time passes in frames of five seconds while the app is in the foreground, and only then
    // does it leave and return at once. Requests already made are copied first, so that just the
    // formats requested after the return are collected.
    const auto requestsAfterReturn = [this](float secondsAway) {
        for (float away = 0; away < secondsAway; away += 5) world->Frame(5);
        const std::vector<LocalAdNetwork::Request> before = Network().Requests();
        world->SetForeground(false);
        world->SetForeground(true);
        RunSeconds(13);
        std::vector<AdFormat> formats;
        for (std::size_t i = before.size(); i < Network().Requests().size(); ++i)
            formats.push_back(Network().Requests()[i].format);
        return formats;
    };
    // With the five seconds of the boot this makes about 1785 s, still under half an hour. The
    // second call adds at least 1800 s after the first return and so crosses the limit.
    EXPECT_THAT(requestsAfterReturn(1780), testing::IsEmpty());
    EXPECT_THAT(requestsAfterReturn(1800), testing::UnorderedElementsAre(AdFormat::Banner, AdFormat::MediumRectangle,
                                                                         AdFormat::Interstitial, AdFormat::Rewarded));
}

TEST_F(Admob, AnAppOpenAdStandsInOnlyOnAReturn) {
    SetRemote(R"({"use_open_ads_as_interstitial": true})");
    BootWithConsent();
    // The argument marks this as a return to the app, so the app-open ad is shown and the loaded
    // interstitial stays unused. While it is open, a second app-open ad is refused.
    Instance().ShowInterstitial(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(AdsManager::OpenAdsOrInterstitialOpened() && Instance().IsRealInterstitialReady());
    EXPECT_FALSE(Instance().ShowOpenAds());
    Press("Close");
    RunSeconds(3);
    EXPECT_FALSE(AdsManager::OpenAdsOrInterstitialOpened());
}

TEST_F(Admob, TheGameMeetsTheInterstitialRuleInItsOrder) {
    Configure("Ads", R"({"OrvikAdsManager": {"countDownFirstTime": 10}})");
    Configure("Analytics", R"({"RemoteConfigController": {"defaultRemoteDatabase": {
        "listIntCollectionKeys": ["by_level_condition_interstitial_time_gap"]}}})");
    SetRemoteDefault("start_level_show_interstitial", "3");
    SetRemoteDefault("interstitial_time_gap", "30");
    SetRemote(R"({"by_level_condition_interstitial_time_gap": {"data": [{"key": 5, "value": 10}]}})");
    // The level is the one that the game is at, as every caller's record has it.
    const auto showAt = [](int level) {
        PlayerData().currentLevel.Set(level);
        return Ads().ShowInterstitial(Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial("next"));
    };
    BootWithConsent();

    // Still inside the ten-second countdown, of which the boot has used about five. This refusal
    // logs no reason, as the next check confirms.
    EXPECT_FALSE(showAt(6));
    EXPECT_EQ(Log::CountOf("Couldn't start inters Ads"), 0);
    // Takes the time since the boot past ten seconds, so the level condition is the next to
    // refuse.
    RunSeconds(6.5f);
    EXPECT_FALSE(showAt(2));
    EXPECT_EQ(Log::CountOf("Level condition not valid level=2 < 3(condition)"), 1);
    EXPECT_TRUE(showAt(3));
    RunSeconds(0.5f);
    EXPECT_EQ(Overlay::Kind(), "interstitial");
    EXPECT_FALSE(showAt(6));
    EXPECT_EQ(Log::CountOf("'OpenAdsOrInterstitialOpened:True"), 1);

    Press("Close");
    RunSeconds(3);
    // The gap depends on the level. Level 4 has no entry of its own and needs the general 30 s, so
    // it is refused at 3 s and again at 10 s, while level 5 needs only 10 s and passes.
    EXPECT_FALSE(showAt(4));
    RunSeconds(7);
    EXPECT_FALSE(showAt(4));
    EXPECT_EQ(Log::CountOf("< interstitial_time_gap=30)"), 2);
    EXPECT_TRUE(showAt(5));
    EXPECT_EQ(std::ranges::count(EventJournal::Current().Names(EventJournal::Channel::analytics), "show_interstitial"),
              2);
}

TEST_F(Admob, BannersSwitchReloadAfterAClickAndBothGoWithNoAds) {
    BootWithConsent();
    EXPECT_FALSE(Network().IsBannerVisible(AdFormat::MediumRectangle));
    EXPECT_GT(AdsManager::BannerHeight(), 0);

    // A click marks the banner as opened for a few seconds: the flag is still set after two and
    // gone after six, with a banner visible in between.
    Network().ClickBanner();
    RunSeconds(2);
    EXPECT_TRUE(AdsManager::BannerOpened() && Network().IsBannerVisible());
    RunSeconds(4);
    EXPECT_FALSE(AdsManager::BannerOpened());

    Ads().SwitchBanner(true);
    EXPECT_TRUE(Network().IsBannerVisible(AdFormat::MediumRectangle));
    EXPECT_FALSE(Network().IsBannerVisible());

    Ads().EnableNoAds();
    // Ten seconds give a pending reload the chance to bring a banner back, which must not happen.
    // Rewarded videos stay available without ads.
    RunSeconds(10);
    EXPECT_FALSE(Network().IsBannerVisible() || Network().IsBannerVisible(AdFormat::MediumRectangle));
    EXPECT_TRUE(Ads().IsVideoAdsReady());
}

}  // namespace
}  // namespace Orvik
