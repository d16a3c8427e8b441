/*
 * Plays rewarded videos through a button on screen and checks when they pay, how often and what
 * the button shows meanwhile. The fixture replaces the ads manager and adds two buttons; Start
 * then writes the item and view settings, boots and waits for a video to be ready. Press and
 * WatchToTheEnd operate the button and the video's overlay. Rewards, counters and analytics events
 * are read afterwards, in some tests after a reboot.
 */
#include "economy/videos/ads_item_view.h"

#include "animation/tweens/rx_tween_script.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/show_reward_input.h"
#include "economy/videos/ads_item_view_wheel_multiple.h"
#include "engine/services/overlay.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "platform/local/event_journal.h"
#include "sdk/ads/orvik_ads_manager.h"
#include "sdk/consent/consent_cycle.h"
#include "support/framework/framework_test.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

using Platform::EventJournal;
using testing::Contains;
using testing::HasSubstr;

// "Watch" is the video button under test, with a label for its progress. "Plain" is a spare that
// tests turn into a condition, a countdown or the button for the plain reward.
class VideoButton : public FrameworkTest {
protected:
    VideoButton() {
        Configure("Ads", R"({"AdsManager": null, "OrvikAdsManager": {},
                             "AdsInstanceAdmob": {"videoId": "unit/reward", "interstitialId": "unit/inters"}})");
        SetRemoteDefault("turn_off_focus_ads", "true");
        AddNode("Ui", R"([
            {"name": "Watch", "size": [200, 200],
             "components": {"Image": {}, "Button": {}, "BindingToStringTextChange": {"text": "Progress"}},
             "children": [{"name": "Progress", "components": {"Label": {}}}]},
            {"name": "Plain", "position": [0, 300], "size": [200, 200], "components": {"Image": {}, "Button": {}}}])");
    }

    /// The item's fields come on top of a reward of 50 gold, and the view's on top of a quiet claim.
    void Start(std::string_view item, std::string_view view = "{}", std::string_view kind = "AdsItemView") {
        // The item text lands inside an object that is still open. It can therefore close that
        // object and begin another, as "key": 0}, {"key": 1 does to make two items.
        SetShop(Substitute(R"({"adsItems": [{"products": [["Gold", 50]], "adsLog": {"adsLog": "gold"}, {0}}]})", item));
        Configure("Watch",
                  Substitute(R"({"{0}": {"watchAdsButton": ".", "progressText": ".", "rewardTypeFlag": 4}})", kind));
        // A second pass, so that the view's own fields can replace the defaults set just before.
        Configure("Watch", Substitute(R"({"{0}": {1}})", kind, view));
        // Consent is stored before Boot, so the run does not begin by asking for it.
        ConsentCycle::SetConsentCached(true);
        Boot();
        // Right after the boot no video is ready; the wait that follows gives one time to load.
        EXPECT_FALSE(CanTap("Watch"));
        RunSeconds(4);
    }

    // Waits for the button, as overlays and videos need time to appear, and then lets the tap take
    // effect. When the wait fails, only this helper returns.
    void Press(std::string_view button) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(button); })) << button;
        Tap(button);
        RunSeconds(0.5f);
    }
    void WatchToTheEnd() {
        Press("Watch");
        Press("Claim");
    }

    static AdsItemView& View() { return *Find<AdsItemView>(); }
    static int Gold() { return PlayerData().gold.Value(); }
    static std::vector<std::string> Events(std::string_view name) {
        return EventJournal::Current().ParametersOf(EventJournal::Channel::analytics, name);
    }
};

// Closing the video early leaves the gold at 0, so the 50 found after the reboot come from the
// second, complete viewing alone.
TEST_F(VideoButton, OnlyAVideoThatIsWatchedToTheEndPaysAndThatSurvivesAKill) {
    Start(R"("key": 0)");
    Press("Watch");
    Press("Close");
    EXPECT_EQ(Gold(), 0);

    WatchToTheEnd();
    EXPECT_THAT(Events("show_video"), Contains(HasSubstr("Gold_0")));
    EXPECT_THAT(Events("video_rewarded"), Contains(HasSubstr("gold")));
    Reboot();
    EXPECT_EQ(Gold(), 50);
}

// The item needs two videos for one reward. The first is remembered over a restart as "1/2" and
// pays nothing; the second pays 50 and uses up the week.
TEST_F(VideoButton, CountsVideosAcrossRunsAndStopsAtTheCapOfItsPeriod) {
    Start(R"("countDownType": "Weekly", "countToGetReward": 2)");
    WatchToTheEnd();
    Reboot();
    EXPECT_EQ(Find<Label>("Progress")->text, "1/2");
    EXPECT_EQ(Gold(), 0);

    WatchToTheEnd();
    Reboot();
    // Leaves time for a video to load, so the button is shut because of the cap and not for want
    // of a video.
    RunSeconds(4);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(View().state, AdsItemState::Complete);
    EXPECT_FALSE(CanTap("Watch") || View().HasNotify());
}

// The gap is 6 seconds. After 4 the view still waits, and 3 more carry it past the end.
TEST_F(VideoButton, BecomesReadyAgainWhenItsCoolDownEnds) {
    Start(R"("adsTimeGap": 6)");
    WatchToTheEnd();
    RunSeconds(4);
    EXPECT_EQ(View().state, AdsItemState::Wait);
    EXPECT_FALSE(CanTap("Watch"));
    RunSeconds(3);
    EXPECT_TRUE(CanTap("Watch"));
}

// The same gap with a countdown view attached, which must not keep the button from opening again.
TEST_F(VideoButton, BecomesReadyAgainWhenItsCountdownEnds) {
    Configure("Plain", R"({"CountDownView": {"txt": "#Progress"}})");
    Start(R"("adsTimeGap": 6)", R"({"countDownView": "#Plain"})");
    WatchToTheEnd();
    RunSeconds(4);
    EXPECT_FALSE(CanTap("Watch"));
    RunSeconds(3);
    EXPECT_TRUE(CanTap("Watch"));
}

// The condition reads the gems, which start at 0, so the view is barred until one is given.
TEST_F(VideoButton, FollowsItsConditionsAndGivesOneFreeTake) {
    Configure("Plain", R"({"IndexPropertySourceRetriever": {"dataEnum": "Gem"}})");
    Start(R"("key": 0)", R"({"conditions": ["#Plain"]})");
    EXPECT_EQ(View().state, AdsItemState::ConditionNotValid);

    View().SetFreeTake(true);
    // A single tap pays without a video, even though the condition fails. The free take is then
    // used up, and the button is shut again until the gem arrives.
    Tap("Watch");
    EXPECT_EQ(Gold(), 50);
    EXPECT_FALSE(CanTap("Watch"));
    PlayerData().gem.Set(1);
    EXPECT_TRUE(CanTap("Watch"));
}

// Key 1 is an item without products and key 2 does not exist. Neither a free take nor direct calls
// to the handlers may create a counter entry for them.
TEST_F(VideoButton, AMissingOrMalformedItemIsNotReadyAndTouchesNoCounter) {
    Start(R"("key": 0}, {"key": 1)");
    for (const int key : {1, 2}) {
        View().OverrideAdsItemKey(key);
        View().SetFreeTake(true);
        EXPECT_FALSE(CanTap("Watch"));
        View().RewardedHandler();
        View().TakeReward();
    }
    EXPECT_EQ(PlayerData().adsRewardCounter.Count() + PlayerData().adsRewardTaken.Count(), 0);
}

// The period 9 is not accepted, so the item behaves like a missing one, even when a free take is
// offered.
TEST_F(VideoButton, AnItemOfAnUnknownPeriodIsLeftOutAndTouchesNoCounter) {
    Start(R"("countDownType": 9)");
    View().SetFreeTake(true);
    EXPECT_FALSE(CanTap("Watch"));
    View().RewardedHandler();
    View().TakeReward();
    EXPECT_EQ(PlayerData().adsRewardCounter.Count() + PlayerData().adsRewardTaken.Count(), 0);
}

// The two taps on the plain button pay 50 once. The video then pays 3 * 50, which makes 200, and
// the counter shows 2 takes.
TEST_F(VideoButton, TheWheelMultipliesByVideoAndGivesThePlainRewardOnceForADoubleTap) {
    Start(R"("key": 0)", R"({"multiple": 3, "takeNotMultipleReward": "#Plain"})", "AdsItemView_WheelMultiple");
    Tap("Plain");
    Press("Plain");
    EXPECT_EQ(Gold(), 50);
    WatchToTheEnd();
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(PlayerData().adsRewardTaken[0], 2);
}

// The indicator swings between the multiples 2 and 5, and pressing the watch button has to fix the
// one that is paid.
TEST_F(VideoButton, TheWheelPaysTheMultipleWhereItsIndicatorWasStoppedByTheWatchButton) {
    AddNode("Ui", R"({"name": "Arrow", "components": {"RxTweenScript_MultipleIndicator": {"startOnEnable": true,
        "fromT": 0, "time": 1, "delay": 0, "data": [[2, 0, 0.5], [5, 0.5, 1]]}}})");
    Start(R"("key": 0)", R"({"indicator": "/Ui/Arrow"})", "AdsItemView_WheelMultiple");
    const RxTweenScript_MultipleIndicator& arrow = *Find<RxTweenScript_MultipleIndicator>();
    const float swinging = arrow.lastT;
    RunSeconds(0.3f);
    // Shows that the arrow really moves at first; without this the later checks for a standstill
    // would also pass on one that never started.
    EXPECT_NE(arrow.lastT, swinging);

    Press("Watch");
    const float stopped = arrow.lastT;
    // Read while the video is still open, so the payout is compared with the value at the stop.
    const int multiple = arrow.GetMultiple();
    RunSeconds(0.7f);
    EXPECT_EQ(arrow.lastT, stopped);
    ASSERT_THAT(multiple, testing::AnyOf(2, 5));
    Press("Claim");
    EXPECT_EQ(Gold(), 50 * multiple);
    // The arrow must not start again once the reward has been paid.
    RunSeconds(0.7f);
    EXPECT_EQ(arrow.lastT, stopped);
}

// The reward popup is shown twice: left alone it leads to an interstitial, but after its own video
// it must not.
TEST_F(VideoButton, ARewardPopupIsFollowedByItsInterstitialUnlessItsVideoWasWatched) {
    AddNode("Popups", R"({"name": "Reward", "components": {
        "PopupShowReward": {"adsRewardButton": "More", "adsToLog": "More", "log": true}},
        "children": [{"name": "More", "position": [0, -300], "size": [200, 200],
            "components": {"Image": {}, "Button": {}, "StandaloneAdsButtonView": {"watchAdsButton": "."}}}]})");
    Start(R"("key": 0)");
    const auto reward = [] {
        const auto trade = std::make_shared<Trade>(Product::Free(), Product(Quantity::Gold, 10));
        const auto input = std::make_shared<ShowRewardInput>(trade, RewardTypeFlag::IsReward, 0, 0, 2.f, "chest");
        input->logInterstitial = Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial("chest");
        BaseFrameworkView::ScreenRoot().ShowReward(input);
    };
    reward();
    ASSERT_TRUE(RunUntil([] { return Overlay::Kind() == "interstitial"; }));
    EXPECT_EQ(Events("admob_enter_scene").size(), 1u);
    EXPECT_EQ(Events("admob_cancel_watch").size(), 1u);
    Press("Close");
    RunSeconds(5);

    reward();
    Press("More");
    Press("Claim");
    // The wait is expected to run out, which is how the absence of an interstitial is shown.
    EXPECT_FALSE(RunUntil([] { return Overlay::Kind() == "interstitial"; }));
    // Two plain rewards of 10 would make 20; the rest is what the video adds.
    EXPECT_EQ(Gold(), 40);
}

}  // namespace
}  // namespace Orvik
