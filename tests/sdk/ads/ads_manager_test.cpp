/*
 * Checks the rules of the ads manager with a network that does nothing by itself: it records the
 * calls it gets, and the test decides what is loaded, showing or rewarded. A test starts the
 * services from a small JSON text, sets the network's fields, asks the manager for an ad and then
 * compares the recorded calls, the events sent or the logged reason. Game time moves with
 * RunSeconds and time spent away with the wall clock, so waits and returns can be set apart. The
 * order of the rules matters as much as their outcome.
 */
#include "sdk/ads/ads_manager.h"

#include "engine/storage/preferences.h"
#include "foundation/timing/deferred_calls.h"
#include "sdk/ads/empty_ads_instances.h"
#include "sdk/ads/loading_transition.h"
#include "sdk/analytics/tracking_script.h"
#include "sdk/services_test.h"

namespace Orvik {

/// A network whose ads the test loads, opens and rewards by hand.
class ScriptedNetwork : public EmptyAdsInstance {
public:
    bool consents = true;
    bool interstitialReady = true;
    bool videoReady = true;
    bool videoShowing = false;
    bool interstitialShowing = false;
    bool nativeReady = false;
    // Holds the calls in the order they came; tests also push their own markers here to place a
    // callback among them.
    std::vector<std::string> calls;

    // Calls AdsInstance directly to store the callbacks and then reports itself initialised at
    // once. Only the consent flag can still hold the manager back.
    void SetupAction(int index, AdsCallbacks callbacks, bool bannerShow) override {
        AdsInstance::SetupAction(index, std::move(callbacks), bannerShow);
        SetInitialized(true);
        LoadGDPR();
    }

    // Takes the answer from the consents field at the time of the call, so a test can change the
    // field and have it read again.
    void LoadGDPR() override {
        SetConsentReady(consents);
        CheckInitialized();
    }

    // The fields change before the callback runs, so that a manager asking about the video from
    // inside it sees the new state.
    void SetVideo(bool ready, bool showing) {
        videoReady = ready;
        videoShowing = showing;
        Callbacks().VideoLoaded(ready);
    }

    void Reward() { Callbacks().VideoRewarded(); }

    bool IsVideoAdsReady() const override { return videoReady; }
    bool VideoIsShowing() const override { return videoShowing; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IntersIsShowing() const override { return interstitialShowing; }
    bool IsNativeReady() const override { return nativeReady; }
    // Records the request without changing videoShowing. A test has to call SetVideo to make the
    // video appear or close.
    void ShowVideoAds() override { calls.push_back("video"); }
    void ShowInterstitial(bool isOnFocus) override { calls.push_back(isOnFocus ? "on focus" : "interstitial"); }
    void CheckShowBanner() override { calls.push_back("check banner"); }
    void DestroyBanner() override { calls.push_back("destroy banner"); }
    void ShowBanner() override { calls.push_back("banner"); }
    void ShowNativeBanner() override { calls.push_back("native"); }
    void RequestNewAds() override { calls.push_back("reload"); }

    // Listing consents here lets the JSON of a test set it, which is needed because the value is
    // read as early as SetupAction.
    ENGINE_TYPE(ScriptedNetwork, EmptyAdsInstance, (consents))
};

/// An ads service whose game can veto every interstitial.
class VetoingAdsManager : public AdsManager {
public:
    bool veto = false;

    // Reports the base type, so that code resolving AdsManager, as Ads() does, gets this one.
    const TypeInfo& GetThisType() const override { return TypeOf<AdsManager>(); }

protected:
    bool CustomValid() const override { return !veto; }

    ENGINE_TYPE(VetoingAdsManager, AdsManager, (veto))
};

ENGINE_REGISTER(ScriptedNetwork, VetoingAdsManager);

namespace {

using Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial;

class AdsManagerTest : public ServicesTest {
protected:
    // The doubled braces come out as single ones: without arguments the text is {"AdsManager": {},
    // "ScriptedNetwork": {}}.
    void StartAds(std::string_view manager = "{}", std::string_view network = "{}") {
        Start(fmt::format(R"({{"AdsManager": {}, "ScriptedNetwork": {}}})", manager, network));
    }

    static AdsManager& Ads() { return Kernel::Resolve<AdsManager>(); }
    static ScriptedNetwork& Network() { return Ads().Resolve<ScriptedNetwork>(); }

    static bool Show(Action after = {}, int loadingIndex = 0) {
        return Ads().ShowInterstitial(CreateDefaultLogInterstitial("next"), false, true, std::move(after),
                                      loadingIndex);
    }

    /// The reason that is logged, or "allowed".
    static std::string Verdict(int level, bool conditionLevel = true) {
        // Takes the newest log line as the reason, so it suits only refusals that log one. After a
        // silent refusal it would return some older line.
        return Ads().IsInterstitialAdsValid(level, conditionLevel) ? "allowed" : Log::Recent().back().text;
    }

    // The clock moves on while the app is in the background, so the return sees exactly that time
    // away. The frames afterwards let the response to the return run.
    void LeaveAndReturn(double secondsAway = 5) {
        world->SetForeground(false);
        WallClock::Advance(TimeSpan::FromSeconds(secondsAway));
        world->SetForeground(true);
        RunSeconds(0.2f);
    }
};

TEST_F(AdsManagerTest, TheInterstitialRuleRefusesInItsOrder) {
    SetRemote(R"({"start_level_show_interstitial": 5, "interstitial_time_gap": 20,
                  "by_level_condition_interstitial_time_gap": {"data": [{"key": 10, "value": 3}]}})");
    Start(R"({"VetoingAdsManager": {"veto": true}, "ScriptedNetwork": {}})");
    // All obstacles are set up at once. Whichever reason is logged is then the first in the rule's
    // order, and removing it uncovers the next.
    Ads().EnableNoAds();
    AdsManager::SetBannerOpened(true);
    AdsManager::SetOpenAdsOrInterstitialOpened(true);
    AdsManager::SetVideoOpened(true);
    AdsManager::SetAppLeaving(true);
    AdsManager::FakeLastTimeShowBanner();

    // The game's own veto comes first, and says nothing.
    EXPECT_FALSE(Ads().IsInterstitialAdsValid(10, false));
    EXPECT_EQ(Log::CountOf("Couldn't start inters Ads"), 0);
    static_cast<VetoingAdsManager&>(Ads()).veto = false;

    const std::pair<const char*, void (*)(bool)> obstacles[] = {
        {"Couldn't start inters Ads : NoAds=true", AdsManager::SetNoAds},
        {"Ads :'BannerOpened:True", AdsManager::SetBannerOpened},
        {"Ads :'OpenAdsOrInterstitialOpened:True", AdsManager::SetOpenAdsOrInterstitialOpened},
        {"Ads :'VideoOpened:True", AdsManager::SetVideoOpened},
        {"Ads :'AppLeaving:True", AdsManager::SetAppLeaving},
    };
    for (const auto& [reason, set] : obstacles) {
        EXPECT_THAT(Verdict(4), HasSubstr(reason));
        set(false);
    }
    // With the flags gone, level 4 fails against the start level 5. Passing false for the level
    // condition skips that check and reveals the time gap behind it.
    EXPECT_THAT(Verdict(4), HasSubstr("Level condition not valid level=4 < 5(condition)"));
    EXPECT_THAT(Verdict(4, false), HasSubstr("Time gap invalid 0 < interstitial_time_gap=20)"));

    // After 3.1 s level 10 passes thanks to its own gap of 3, while level 9 still needs the
    // general 20. The next 17 s bring the total to 20.1, enough for level 5.
    RunSeconds(3.1f);
    EXPECT_THAT(Verdict(9), HasSubstr("Time gap invalid"));
    EXPECT_EQ(Verdict(10), "allowed");
    RunSeconds(17);
    EXPECT_EQ(Verdict(5), "allowed");
    Network().interstitialReady = false;
    EXPECT_THAT(Verdict(5), HasSubstr("No ads ready, total source =1"));
}

TEST_F(AdsManagerTest, AMissingInterstitialIsReportedAtMostOnceAMinuteAndOnlyOnline) {
    StartAds();
    Network().interstitialReady = false;
    // This attempt is online but falls in the first minute, and the next is past it but offline,
    // so neither sends the event. Of the two that follow, only one does.
    Show();
    RunSeconds(60);
    device.SetOnline(false);
    Show();
    EXPECT_THAT(Sent("show_interstitial_fail_no_ads"), IsEmpty());

    device.SetOnline(true);
    Show();
    Show();
    EXPECT_THAT(Sent("show_interstitial_fail_no_ads", Channel::attribution), SizeIs(1));
}

TEST_F(AdsManagerTest, TheCountdownToTheFirstInterstitialCarriesOverARestart) {
    StartAds(R"({"countDownFirstTime": 3})");
    RunSeconds(2.2f);
    int actions = 0;
    EXPECT_FALSE(Show([&] { ++actions; }));
    // The action runs even though no ad was shown, so a game that continues in it does not get
    // stuck.
    EXPECT_EQ(actions, 1);

    Restart();
    StartAds(R"({"countDownFirstTime": 3})");
    // 2.2 of the 3 s were used up before the restart. The ad is still refused here and allowed one
    // second later; a countdown begun anew would refuse it then too.
    EXPECT_FALSE(Show());
    RunSeconds(1);
    EXPECT_TRUE(Show());
}

TEST_F(AdsManagerTest, AnInterstitialSendsItsEventsInOrder) {
    StartAds();
    ASSERT_TRUE(Show());
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(screen_view {"screen_name":"IntersAds","network_connect_type":"wifi"})",
            R"(show_interstitial {"placement":"next","level":0,"mode":"classic","network_connect_type":"wifi"})",
            R"(show_interstitial_times__0001 {"network_connect_type":"wifi"})",
            R"(af:show_interstitial_times__0001 {"network_connect_type":"wifi"})",
            R"(af:af_ad_view {"af_adrev_ad_type":"show_interstitial"})", "af:show_interstitial {}"));
}

TEST_F(AdsManagerTest, ADeferredCallWaitsForTheInterstitialToClose) {
    StartAds();
    Network().interstitialShowing = true;
    int calls = 0;
    OrvikExtensions::ExecuteAfterInterstitialClosed([&] { ++calls; }, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    Network().interstitialShowing = false;
    // The delay of 0.1 s has long passed while the ad was showing, so a few frames are enough once
    // it closes.
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsManagerTest, BehindTheLoadingOverlayOneInterstitialIsPendingAtATime) {
    StartAds();
    const Ref<Node> curtain = AddLoadingTransition();
    // Game time stands still, so the overlay's wait has to run on unscaled time or the
    // interstitial would never come.
    Time::SetScale(0);
    // Index 1 picks the node "Second". The call returns true although the ad itself opens only
    // after the overlay's wait.
    ASSERT_TRUE(Show([] { Network().calls.push_back("after"); }, 1));
    EXPECT_TRUE(NodeNamed("Second")->ActiveInHierarchy());
    EXPECT_FALSE(NodeNamed("First")->ActiveInHierarchy());
    RunSeconds(1);
    // Refused because the first one is still waiting behind the overlay; nothing has reached the
    // network yet.
    EXPECT_FALSE(Show());
    EXPECT_THAT(Network().calls, IsEmpty());

    RunSeconds(1.5f);
    EXPECT_THAT(Network().calls, ElementsAre("interstitial", "after"));
    EXPECT_FALSE(curtain->ActiveSelf());
    EXPECT_TRUE(Show());
}

TEST_F(AdsManagerTest, ALoadingOverlayThatNobodyLiftsHidesItself) {
    const Ref<Node> curtain = AddLoadingTransition();
    // Index 5 has no variant, so neither of the two can be picked, yet the overlay still has to
    // hide itself after about three seconds.
    LoadingTransition::FindInstance()->Show(5);
    EXPECT_FALSE(NodeNamed("Second")->ActiveSelf());
    RunSeconds(3.1f);
    EXPECT_FALSE(curtain->ActiveSelf());

    LoadingTransition::Instance()->SetTurnOffForceHide(true);
    // With forced hiding turned off the overlay outlasts those three seconds. The negative index
    // shows the first variant.
    LoadingTransition::Instance()->Show(-1);
    RunSeconds(4);
    EXPECT_TRUE(NodeNamed("First")->ActiveInHierarchy());

    NodeNamed("Second")->Destroy();
    RunFrames();
    LoadingTransition::Instance()->Show(1);
    EXPECT_FALSE(NodeNamed("First")->ActiveSelf()) << "a variant that is gone is skipped";
}

TEST_F(AdsManagerTest, TheAdBeingWatchedGrantsItsOwnRewardOnce) {
    StartAds();
    std::vector<std::string> granted;
    // The name is captured by value because the callback runs after the request has returned; the
    // list is shared by reference.
    const auto request = [&](std::string name) { Ads().ShowVideoAds([&, name] { granted.push_back(name); }, name); };
    request("undo");
    // Arrives before the network has reported the first video as showing, and must not replace its
    // reward. The later request during playback is refused in the same way.
    request("double tap");
    Network().SetVideo(false, true);
    request("while watching");
    EXPECT_THAT(granted, IsEmpty());

    Network().Reward();
    // A second reward for the same video grants nothing, since the first one used up the callback.
    Network().Reward();
    EXPECT_THAT(granted, ElementsAre("undo"));
    EXPECT_THAT(Network().calls, ElementsAre("video"));
    EXPECT_THAT(
        Events(),
        ElementsAre(R"(show_video {"placement":"undo"})",
                    R"(af:show_video {"placement":"undo","af_adrev_ad_type":"video"})",
                    R"(screen_view {"screen_name":"RewardedAds","network_connect_type":"wifi"})",
                    R"(video_rewarded {"placement":"undo","level":0,"mode":"classic","network_connect_type":"wifi"})",
                    "af:video_rewarded {}", R"(af:af_ad_view {"af_adrev_ad_type":"video_rewarded"})"));

    Network().SetVideo(true, false);
    // This video ends without a reward. Its callback must be dropped, or the reward of the next
    // video would go to "closed early" instead of "tube".
    request("closed early");
    Network().SetVideo(true, false);
    request("tube");
    Network().Reward();
    EXPECT_THAT(granted, ElementsAre("undo", "tube"));
}

TEST_F(AdsManagerTest, TheTrackingScriptAddsFormatPlacementAndDuration) {
    StartAds();
    Ads().ShowVideoAds({}, "undo");
    RunSeconds(2);

    // The result puts format, placement and seconds open ahead of the caller's own entry. For the
    // app-open ad and for the loaded step no placement or duration is added, so a single entry
    // remains.
    const LogParameters closed =
        AnalyticsService().GetAdmobParameter(AdStep::kClosed, {{"own", 1}}, AdTypeLog::rewarded_video);
    ASSERT_THAT(closed, SizeIs(4));
    EXPECT_EQ(closed[0].StringValue(), "rewarded_video");
    EXPECT_EQ(closed[1].StringValue(), "undo");
    EXPECT_NEAR(closed[2].FloatValue(), 2, 0.05f);
    EXPECT_EQ(closed[3].StringKey(), "own");
    EXPECT_THAT(AnalyticsService().GetAdmobParameter(AdStep::kClosed, {}, AdTypeLog::app_open), SizeIs(1));
    EXPECT_THAT(AnalyticsService().GetAdmobParameter(AdStep::kLoaded, {}, AdTypeLog::interstitial), SizeIs(1));
}

TEST_F(AdsManagerTest, RemoteConfigurationChoosesAmongSeveralNetworks) {
    // The platform that an earlier run has stored, and whether it leads to the default network.
    for (const auto& [platform, isDefault] : {std::pair{"", true}, {"iron_source", false}, {"unknown", true}}) {
        Restart();
        // Stored before the launch, because the network is chosen while the services start.
        Preferences::SetString("remote_value_mediation_platform", platform);
        Launch(R"({"AdsManager": {}, "AdsInstanceIronSource": {"isDefault": false}, "ScriptedNetwork": {}})");
        RunSeconds(1);
        EXPECT_EQ(Ads().TrueInitialized(), isDefault) << platform;
        // The scripted network was not chosen, so resolving it throws; with an empty or unknown
        // platform it is the one used.
        if (!isDefault) EXPECT_THROW(Network(), std::out_of_range);
    }
}

TEST_F(AdsManagerTest, TheAppWaitsForConsentWhichIsAskedAgainOnAReturn) {
    StartAds(R"({"waitConsentForm": true})", R"({"consents": false})");
    int readyReports = 0;
    Ads().onReady.Add([&] { ++readyReports; });
    Ads().CheckShowBanner();
    // With waitConsentForm there is no timeout: even thirty seconds without consent leave the
    // manager uninitialised.
    RunSeconds(30);
    EXPECT_FALSE(Ads().Initialized());

    Network().consents = true;
    LeaveAndReturn(0);
    EXPECT_TRUE(Ads().TrueInitialized());
    // Consent reported a second time must not announce readiness again. Of the two banner
    // requests, before and after consent, one reaches the network.
    Network().LoadGDPR();
    Ads().CheckShowBanner();
    EXPECT_TRUE(Ads().Initialized());
    EXPECT_EQ(readyReports, 1);
    EXPECT_THAT(Network().calls, ElementsAre("check banner"));
}

TEST_F(AdsManagerTest, NoAdsRemovesTheBannerForGood) {
    StartAds();
    Ads().EnableNoAds();
    // Has no effect once ads are off, so the removal stays the only call.
    Ads().StartEnableBanner();
    EXPECT_THAT(Network().calls, ElementsAre("destroy banner"));

    // Restarts with the saved data, so the purchase flag has to come from storage and reach the
    // network as it is set up.
    RestartSaved();
    StartAds();
    EXPECT_FALSE(Network().showBanner);
    EXPECT_TRUE(Ads().IsVideoAdsReady());
}

TEST_F(AdsManagerTest, TheNativeBannerTakesOverOnlyWhenItIsLoaded) {
    StartAds();
    EXPECT_FALSE(Network().SwitchNativeBanner(true));
    Network().nativeReady = true;
    // The second switch to native finds it already showing and makes no call, which leaves one
    // call for each real change.
    for (const bool toNative : {true, true, false}) Ads().SwitchBanner(toNative);
    EXPECT_THAT(Network().calls, ElementsAre("native", "banner"));
    // A text shorter than the requested length gives an empty string, not the whole text.
    EXPECT_EQ(AdsInstance::GetLast("abc", 6), "");
    EXPECT_EQ(AdsInstance::GetLast("unit/1234567", 6), "234567");
}

TEST_F(AdsManagerTest, AReturnShowsAnInterstitialUnlessTheAppSentTheUserAwayOrTheAdsAreStale) {
    SetRemote(R"({"seconds_to_dispose_ads": 60})");
    StartAds();
    LeaveAndReturn();
    EXPECT_EQ(Log::CountOf("Time too soon < 3s"), 1);
    RunSeconds(2);

    AdsManager::SetAppLeaving(true);
    LeaveAndReturn();
    // The mark that the app itself sent the user away lasts about ten seconds after the return: it
    // is still set after nine and cleared by the time 10.7 have passed.
    RunSeconds(9);
    EXPECT_TRUE(AdsManager::AppLeaving());
    RunSeconds(1.5f);
    EXPECT_THAT(Network().calls, IsEmpty());

    // 59 s away is under the limit of 60, so an interstitial is shown. After 123 s the ads are
    // stale and are reloaded instead of shown.
    LeaveAndReturn(59);
    LeaveAndReturn(123);
    EXPECT_THAT(Network().calls, ElementsAre("on focus", "reload"));
}

TEST_F(AdsManagerTest, AReturnToAnAppThatStartedInTheBackgroundCountsAsNoTimeAway) {
    SetRemote(R"({"seconds_to_dispose_ads": 60, "turn_off_focus_ads": false})");
    // The app is in the background before the services start, so they never see it leave. The 600
    // s that follow exceed the limit of 60, yet must cause neither a reload nor an interstitial.
    world->SetForeground(false);
    StartAds();
    WallClock::Advance(TimeSpan::FromSeconds(600));
    world->SetForeground(true);
    RunSeconds(0.2f);
    EXPECT_THAT(Network().calls, IsEmpty());
    EXPECT_EQ(Log::CountOf("Dispose all ads"), 0);
}

}  // namespace
}  // namespace Orvik
