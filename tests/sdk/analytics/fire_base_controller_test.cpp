/*
 * Drives the analytics service through start-up, failure and normal use, and reads the results
 * from the event journal and the log. Launch only loads the scene, so what a test logs right after
 * it meets a service that is not ready yet; Start also waits for the remote values and clears the
 * journal. Tests that study start-up therefore use Launch, and those that study single events use
 * Start.
 */
#include "engine/device/system.h"
#include "platform/local/local_analytics.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/services_test.h"

namespace Orvik {
namespace {

namespace Tracker = Vostrel::VostrelAnalyticTracker;
using FireBaseControllerTest = ServicesTest;

TEST_F(FireBaseControllerTest, StartUpReportsTheFirstOpeningOncePerInstall) {
    Launch();
    AnalyticsService().LogEvent("early");
    // An event logged directly on the service before it is ready is dropped, not queued: "early"
    // is missing from the list below.
    EXPECT_EQ(Log::CountOf("Firebase Not ready to log event 0"), 1);
    RunSeconds(2);
    EXPECT_THAT(Events(), ElementsAre("app_loading {}", "my_first_open {}", "af:LaunchApp {}", "app_loading {}"));
    EXPECT_EQ(AnalyticsService().FirebaseInstanceId(), System::DeviceId());
    EXPECT_EQ(Log::CountOf("FireBaseController initialized"), 1);

    Restart();
    Launch();
    RunSeconds(2);
    // The second run keeps the saved data of the first, so my_first_open does not come again. Only
    // the analytics channel is read here, which leaves attribution events out of the comparison.
    EXPECT_THAT(Journal().Names(Channel::analytics), ElementsAre("app_loading", "app_loading"));
}

TEST_F(FireBaseControllerTest, WithoutItsDependenciesNothingIsSentOrFetchedAndTheAppGoesOn) {
    // The status is set before Launch so that start-up already meets it.
    Services::GetAs<Analytics, Platform::LocalAnalytics>().dependencyStatus = DependencyStatus::UnavailableDisabled;
    Launch();
    Vostrel::CustomVostrelLog("waiting").Post();
    RunSeconds(30);
    AnalyticsService().EventLevelUp("hero", 2);

    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_THAT(Events(), IsEmpty());
    // Unlike a direct LogEvent, a posted record is kept, and it is still waiting after 30 seconds
    // because analytics never became ready.
    EXPECT_THAT(Vostrel::VostrelTrackingHelper::NotReadyQueues(), SizeIs(1));
    EXPECT_EQ((Services::GetAs<RemoteConfig, Platform::LocalRemoteConfig>().fetchCount), 0);
    EXPECT_EQ(Log::CountOf("Could not resolve all Fire base dependencies: UnavailableDisabled"), 1);
}

TEST_F(FireBaseControllerTest, OnlyTheFirstRunIsHeldForRemoteValues) {
    analyticsFields = R"("waitFirstTime": true,)";
    Launch();
    // The hold ends between 0.9 and 1.2 seconds after launch. After the restart two frames are
    // enough, although waitFirstTime is still set.
    RunSeconds(0.9f);
    EXPECT_FALSE(Kernel::IsLoaded());
    RunSeconds(0.3f);
    EXPECT_TRUE(Kernel::IsLoaded());

    Restart();
    Launch();
    RunFrames(2);
    EXPECT_TRUE(Kernel::IsLoaded());
}

TEST_F(FireBaseControllerTest, AFailedIdRequestLeavesTheIdAbsent) {
    // The code 7 and the text "no" come back in the log line, while the id stays nullopt and does
    // not become an empty string.
    Services::GetAs<Installations, Platform::LocalInstallations>().outcome = {TaskOutcome::State::Faulted, {{7, "no"}}};
    Start();
    EXPECT_EQ(AnalyticsService().FirebaseInstanceId(), std::nullopt);
    EXPECT_EQ(Log::CountOf("Error code=7: no"), 1);
}

TEST_F(FireBaseControllerTest, RevenueReachesBothBackEndsAndTheLifetimeSum) {
    const auto earn = [](double revenue) {
        Tracker::LogRevenue(AdsPlatform::googleadmob, "a.b.VungleAdapter", revenue, "Estimated", AdTypeLog::banner,
                            "id", "banner", "USD");
    };
    Launch();
    earn(0.25);
    // Before analytics is ready the revenue goes to the ad_revenue channel alone. The event name
    // "vungle" comes from the last piece of the adapter name, "VungleAdapter".
    EXPECT_THAT(Sent("paid_ad_impression"), IsEmpty());
    EXPECT_THAT(Sent("vungle", Channel::ad_revenue),
                ElementsAre(R"({"mediation":1,"revenue":0.25,"currency":"USD","af_quantity":"1","ad_type":"banner",)"
                            R"("ad_unit":"banner","placement":"banner","segment":"banner"})"));

    RunSeconds(2);
    earn(1.5);
    // The single entry is that of the 1.5 earned after start-up, with 1.5 * 1,000,000 = 1500000
    // micros; the earlier 0.25 is not sent later.
    EXPECT_THAT(Sent("paid_ad_impression"),
                ElementsAre(R"({"valuemicros":1500000.0,"value":1.5,"currency":"USD","precision":"Estimated",)"
                            R"("ad_format":"banner","fb_instance_id":"id","ad_placement":"banner",)"
                            R"("ad_source":"vungle","ad_platform":"googleadmob"})"));
    earn(0.00005);
    // The sum is 0.25 + 1.5 = 1.75, so revenue earned before start-up counts as well, while
    // 0.00005 leaves no trace. The user property goes out once, without an update for the first or
    // the last amount.
    EXPECT_EQ(Tracker::KxLtvIaa(), 1.75f);
    EXPECT_THAT(Sent("kx_ltv_iaa", Channel::user), ElementsAre(R"({"value":"1.75"})"));
}

TEST_F(FireBaseControllerTest, TheStandardEventsCarryTheirStandardParameters) {
    Start();
    FireBaseController& analytics = AnalyticsService();
    analytics.SetScreenView("home", "HomeScreen");
    analytics.EventEarnVirtualCurrency("gold", 5, "shop");
    analytics.EventSpendVirtualCurrency("hint", 3, "gem", "board");
    analytics.LogEvent("speed", "value", 1.5f);
    // The level becomes a user property with the text value "4". It travels on the user channel,
    // so Events() does not list it.
    analytics.SetUserLevel(4, "classic");
    analytics.LogCrash("a line");
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre(R"(screen_view {"screen_name":"home","screen_class":"HomeScreen"})",
                                      R"(earn_virtual_currency {"value":5,"virtual_currency_name":"gold",)"
                                      R"("placement":"shop"})",
                                      R"(spend_virtual_currency {"item_name":"hint","value":3,)"
                                      R"("virtual_currency_name":"gem","placement":"board"})",
                                      R"(speed {"value":1.5})"));
    EXPECT_THAT(Sent("level", Channel::user), ElementsAre(R"({"value":"4"})"));
    EXPECT_THAT(Sent("log", Channel::crash), ElementsAre(HasSubstr("a line")));
}

TEST(NetworkNameTest, TheFirstFragmentInTheLastPieceDecides) {
    using Vostrel::VostrelTrackingHelper::GetNetworkName;
    // Only the piece after the last dot is searched: "pangle.Unknown" falls back to the platform's
    // own name, as does an empty adapter. Where several names could fit, the more specific one
    // must win, so GoogleAdManagerAdapter may not end up as admob the way GoogleAdapter does.
    const std::pair<const char*, const char*> cases[] = {
        {"x.AdMobAdapter", "admob"},      {"x.GoogleAdManagerAdapter", "googleadmanager"},
        {"x.FacebookMax", "applovinmax"}, {"x.GoogleAdapter", "admob"},
        {"pangle.Unknown", "ironsource"}, {"", "ironsource"},
    };
    for (const auto& [adapter, network] : cases) EXPECT_EQ(GetNetworkName(adapter, AdsPlatform::ironsource), network);
    // The empty adapter forces the fallback, and a platform value without a name then throws
    // instead of yielding a made-up network.
    EXPECT_THROW(GetNetworkName("", AdsPlatform{9}), std::out_of_range);
}

}  // namespace
}  // namespace Orvik
