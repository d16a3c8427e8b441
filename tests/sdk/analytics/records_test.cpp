/*
 * Checks what the analytic records send: their parameters and order, their wait in the queue until
 * analytics is ready, and the counters, milestones and last screen they leave behind. After Start
 * a posted record goes straight to the journal. After Launch it is queued, and the tests run about
 * seven seconds so that the queue is worked off. Saved state matters as much as the events, since
 * several reports may happen only once per install.
 */
#include "core/logging/ui_debug_log.h"
#include "engine/storage/preferences.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/records/ad_logs.h"
#include "sdk/analytics/records/level_logs.h"
#include "sdk/analytics/records/screen_logs.h"
#include "sdk/analytics/records/shop_logs.h"
#include "sdk/services_test.h"

namespace Vostrel {
namespace {

using namespace ::testing;
using RecordsTest = Orvik::ServicesTest;

// Fields missing from the JSON keep the record's defaults, which is how the table below tests
// unset values. The shared pointer lets records of different types stand in one table and be
// posted through their base.
template <class Record>
std::shared_ptr<Record> From(std::string_view json) {
    return std::make_shared<Record>(FromJson<Record>(json).value());
}

VostrelLogLevelStart LevelStart(std::string level, std::string mode = "classic") {
    VostrelLogLevelStart record;
    record.level = std::move(level);
    record.mode = std::move(mode);
    return record;
}

TEST_F(RecordsTest, EachRecordSendsItsParametersInOrderAndLeavesOutWhatIsNotSet) {
    // Each expected text ends in an open comma or brace because the loop appends the connection
    // type that closes it. Unset values differ by field: level_end leaves out an unset mode or
    // score but writes an unset level as null, and a score set to 0 is sent. A lose_cause appears
    // only for a lost level, even if one was given. Numeric choices go out as names, such as
    // ad_format 16 as "app_open". The time 16777217 arrives as 16777216.0 because a float cannot
    // hold that odd number.
    const std::pair<std::shared_ptr<BaseVostrelAnalyticLog>, std::string> cases[] = {
        {From<VostrelLogLevelStart>(R"({"level":"11"})"), R"(level_start {"level":"11","mode":"classic",)"},
        {From<VostrelLogLevelEnd>(R"({"level":"2","success":true,"lose_cause":"x","score":0,"move_count":9})"),
         R"(level_end {"level":"2","use_booster_count":0,"play_time":0,"move_count":9,"score":0,"success":"true",)"
         R"("is_first_play":"false",)"},
        {From<VostrelLogLevelEnd>(R"({"mode":"m","highest_score":4})"),
         R"(level_end {"level":null,"mode":"m","use_booster_count":0,"play_time":0,"move_count":0,"highest_score":4,)"
         R"("success":"false","is_first_play":"false","lose_cause":null,)"},
        {From<VostrelLogLevelUp>(R"({"level":"2","character":"c"})"), R"(level_up {"level":"2","character":"c",)"},
        {From<VostrelLogUseBooster>(R"({"name":"add_undo","level":"2"})"),
         R"(use_booster {"name":"add_undo","level":"2",)"},
        {From<VostrelLogPostScore>(R"({"score":7,"level":"2"})"), R"(post_score {"score":7,"level":"2",)"},
        {From<VostrelLogSpentTime>(R"({"time_msec":16777217})"),
         R"(app_spent_time {"placement":null,"time_msec":16777216.0,)"},
        {std::make_shared<VostrelLogTutorialBegin>("a", 1), R"(tutorial_begin {"placement":"a","step":1,)"},
        {std::make_shared<VostrelLogTutorialComplete>("a", 2), R"(tutorial_complete {"placement":"a","step":2,)"},
        {From<VostrelLogEarnVirtualCurrency>(R"({"virtual_currency_name":"gold","value":5,"item_id":""})"),
         R"(earn_virtual_currency {"virtual_currency_name":"gold","value":5.0,"placement":null,"item_type":null,)"
         R"("item_id":"","level":null,"mode":null,)"},
        {std::make_shared<VostrelLogCrossPromotion>(), "cross_pro {"},
        {From<VostrelLogShowInterstitial>(R"({"placement":"p"})"), R"(show_interstitial {"placement":"p",)"},
        {From<VostrelLogVideoRewarded>(R"({"placement":"p"})"), R"(video_rewarded {"placement":"p","level":0,)"},
        {From<VostrelPaidAdClick>(R"({"ad_format":16,"ad_placement":"p"})"),
         R"(paid_ad_click {"ad_format":"app_open","ad_placement":"p","fb_instance_id":null,)"},
        {From<VostrelLogShowRate>(R"({"open_by":1,"action":4})"), R"(show_rate {"open_by":"auto","action":"5_star",)"},
        {From<VostrelLogViewShopItem>(R"({"item_id":"i"})"),
         R"(view_shop_item {"placement":null,"item_id":"i","item_type":null,)"},
        {From<VostrelLogBuyShopItem>(R"({"value":0.5,"is_first_buy":true})"),
         R"(buy_shop_item {"item_id":null,"placement":null,"item_type":null,"value":0.5,"currency":null,"mode":null,)"
         R"("level":null,"is_first_buy":"True",)"},
    };
    // Without a ready service the records would be queued, and the journal would be empty when the
    // loop reads it.
    Start();
    for (const auto& [record, expected] : cases) {
        // Clearing the journal makes entry 0 the event of this row, whatever else a record sends
        // after it.
        Journal().ForgetRecent();
        record->Post();
        EXPECT_EQ(Events().at(0), expected + R"("network_connect_type":"wifi"})");
    }
}

TEST_F(RecordsTest, EarlyRecordsWaitAndGoOutInOrderWithTheConnectionOfThatMoment) {
    Launch();
    // Post(true) also sends the event to attribution, where the number n arrives as null. The
    // extra parameter replaces the "old" value of k in its place and is not added a second time.
    CustomVostrelLog("first", LogParameters{{"n", 1}, {"k", "old"}}).SetExtraParameter({{"k", "new"}}).Post(true);
    CustomVostrelLog("second").Post();
    EXPECT_FALSE(VostrelTrackingHelper::TryToPostQueues());

    // After five seconds the queue is still waiting. The network changes only now, so "mobile" in
    // both records proves that the connection is read on sending and not on Post.
    RunSeconds(5);
    EXPECT_THAT(Sent("first"), IsEmpty());
    Journal().ForgetRecent();
    device.network = Reachability::CarrierData;
    RunSeconds(1.5f);

    EXPECT_THAT(Events(), ElementsAre(R"(first {"n":1,"k":"new","network_connect_type":"mobile"})",
                                      R"(af:first {"n":null,"k":"new","network_connect_type":"mobile"})",
                                      R"(second {"network_connect_type":"mobile"})"));
    EXPECT_THAT(VostrelTrackingHelper::NotReadyQueues(), IsEmpty());
}

TEST_F(RecordsTest, AFaultyRecordDoesNotStopTheQueue) {
    Launch();
    // Post only queues this record. The exception for the unknown action 7 is raised when the
    // queue is worked off, so it is announced to the fixture before time runs on.
    From<VostrelLogShowRate>(R"({"action":7})")->Post();
    CustomVostrelLog("after").Post();
    expectedExceptions = 1;
    RunSeconds(7);
    EXPECT_THAT(Sent("after"), SizeIs(1));
}

TEST_F(RecordsTest, MilestoneLevelsAreReportedOncePerInstall) {
    Start();
    VostrelAnalyticTracker::SetKxLtvIaa(0.5f);
    // The timed level 10 carries no kx_ltv fields, while the classic level 4 carries the 0.5 set
    // above and has its number padded to 0004 in the attribution event. The level kept afterwards
    // is 4, not 10.
    LevelStart("10", "timed").Post();
    LevelStart("4").Post();
    EXPECT_THAT(Sent("level_start"),
                ElementsAre(Not(HasSubstr("kx_ltv")), HasSubstr(R"("kx_ltv_iaa":0.5,"kx_ltv_iap":0.0)")));
    EXPECT_THAT(Sent("classic_start_level_0004", Channel::attribution), SizeIs(1));
    EXPECT_EQ(Orvik::Kernel::ParameterValueRetriever().Level(), 4);

    // The mark for level 4 must be on disk before the restart, or the milestone would be reported
    // again.
    RestartSaved();
    Start();
    LevelStart("4").Post();
    LevelStart("bonus").Post();
    // Events() covers attribution too, so exactly two entries also rule out a second
    // classic_start_level_0004. "bonus" is not a number: it is sent but leaves the stored level at
    // 4.
    EXPECT_THAT(Events(), ElementsAre(Not(HasSubstr("kx_ltv")), HasSubstr("bonus")));
    EXPECT_EQ(VostrelLogLevelStart::UserPropertyLevel(), 4);
}

TEST_F(RecordsTest, AQueuedInterstitialIsCountedOnce) {
    Launch();
    // Each record passes through creation, queueing and sending. Counting both on queueing and on
    // sending would give 8 instead of 4 and trigger the 0008 event.
    for (int shown = 0; shown < 4; ++shown) VostrelLogCreator::CreateDefaultLogInterstitial("p").Post();
    RunSeconds(7);
    EXPECT_EQ(Preferences::GetInt("count_interstitial_showed"), 4);
    EXPECT_THAT(Sent("show_interstitial_times__0001"), SizeIs(1));
    EXPECT_THAT(Sent("show_interstitial_times__0004"), SizeIs(1));
    EXPECT_THAT(Sent("show_interstitial_times__0008"), IsEmpty());
}

TEST_F(RecordsTest, TheDebugDisplayOfAQueuedRecordChangesNothing) {
    Launch();
    // The display text is built while the record is still queued. If that ran the steps of
    // sending, the stored level would already be 6 and the milestone used up, and the event sent
    // later would lack its kx_ltv fields.
    LevelStart("6").Post(false, 2);
    ASSERT_THAT(Orvik::UIDebugLog::Logs(), SizeIs(1));
    EXPECT_THAT(Orvik::UIDebugLog::Logs()[0].Mess, StartsWith("Log: level_start\nlevel:String:6\nmode:String:classic"));
    EXPECT_EQ(VostrelLogLevelStart::UserPropertyLevel(), 0);

    RunSeconds(7);
    EXPECT_THAT(Sent("level_start"), ElementsAre(HasSubstr("kx_ltv_iaa")));
}

TEST_F(RecordsTest, TheScreenFromBeforeAnAdIsReportedAgainAfterIt) {
    Start();
    From<VostrelLogScreenView>(R"({"screen_name":"Home","screen_class":"HomeScreen"})")->Post();
    // With saveLastScreen off, this screen is reported but not remembered, so the last call
    // repeats the Home view with identical parameters. The last_screen user property is still set
    // for all three views.
    From<VostrelLogScreenView>(R"({"screen_name":"RewardedAds","saveLastScreen":false})")->Post();
    VostrelLogLastScreenView().Post();

    const auto views = Sent("screen_view");
    EXPECT_THAT(views, ElementsAre(HasSubstr("HomeScreen"), Not(HasSubstr("screen_class")), views.at(0)));
    EXPECT_THAT(Sent("last_screen", Channel::user),
                ElementsAre(HasSubstr("Home"), HasSubstr("RewardedAds"), HasSubstr("Home")));
}

}  // namespace
}  // namespace Vostrel
