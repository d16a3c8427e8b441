/*
 * Checks that the daily gift calendar and the keyed free gift pay once a day, even with repeated
 * taps, a kill or a change of date in the middle. The fixture sets three calendar gifts of 1, 10
 * and 100 gold and a popup whose whole surface is the take button. Tests open it, click, let the
 * reward finish and compare the gold.
 */
#include "economy/gifts/popup_daily_reward.h"
#include "economy/reward_source_test.h"

namespace Orvik {
namespace {

class DailyGiftsTest : public RewardSourceTest {
protected:
    DailyGiftsTest() {
        SetGameSetting(R"({"dailyCheckInRewards": [["Gold", 1], ["Gold", 10], ["Gold", 100]],
            "customDailyGifts": [{"key": 2, "rewards": [["Gold", 5], ["Diamond", 3]]}]})");
        AddPopup(R"({"name": "Gift", "components": {"Button": {}, "PopupDailyReward": {
              "items": ["Day0", "Day1", "Day2"], "takeButton": ".", "rewardViewDouble": "Double", "border": "Border"}},
            "children": [
              {"name": "Day0", "components": {"DailyGiftItemView": {"button": "."}, "Button": {}}},
              {"name": "Day1", "components": {"DailyGiftItemView": {"button": "."}, "Button": {}}},
              {"name": "Day2", "components": {"DailyGiftItemView": {"button": "."}, "Button": {}}},
              {"name": "Double", "components": {"RewardView": {"txtAmount": "."}, "Label": {}}},
              {"name": "Border"}]})");
    }

    // The popup moves the border under the item of the day, so the name of its parent tells which
    // day is marked.
    static std::string Highlighted() { return NodeNamed("Border")->Parent()->name; }
};

TEST_F(DailyGiftsTest, TheCalendarMovesOnOnlyAfterAClaimAndItsLastGiftRepeats) {
    Boot();
    // Each visit builds on the one before. Staying away for three days skips nothing, because only
    // a claim moves the mark. The last gift is paid again on the next day, 111 + 100 = 211, but a
    // second visit on the same day adds nothing.
    const struct {
        int daysAway;
        bool takes;
        std::string highlighted;
        int gold;
    } visits[] = {{0, true, "Day0", 1},   {1, false, "Day1", 1},  {3, true, "Day1", 11},
                  {1, true, "Day2", 111}, {1, true, "Day2", 211}, {0, true, "Day2", 211}};
    for (const auto& visit : visits) {
        ComeBackAfterDays(visit.daysAway);
        Open("PopupDailyReward");
        EXPECT_EQ(Highlighted(), visit.highlighted);
        if (visit.takes) Click("Gift");
        FinishReward();
        EXPECT_EQ(Gold(), visit.gold);
    }
    // The doubled amount belongs to the last gift: 2 * 100.
    EXPECT_EQ(Text("Double"), "200");
}

TEST_F(DailyGiftsTest, NeitherADoubleTapNorAKillPaysTwice) {
    Boot();
    Open("PopupDailyReward");
    // Day1 is not due yet, so clicking it must not take a gift.
    Click("Day1");
    EXPECT_FALSE(PlayerData().dailyGiftChecked);
    Click("Day0");
    Click("Gift");
    EXPECT_EQ(Highlighted(), "Day1");
    EXPECT_TRUE(Find<DailyGiftItemView>("Day0")->IsCurrent());

    // The kill comes before the reward has finished. The claim must be saved by then, or the click
    // after the restart would pay a second time.
    KillAtOnce();
    Open("PopupDailyReward");
    Click("Gift");
    FinishReward();
    EXPECT_EQ(Gold(), 1);
}

TEST_F(DailyGiftsTest, AGiftTakenJustBeforeMidnightLeavesTheNextDaysToTake) {
    Boot();
    Open("PopupDailyReward");
    Click("Gift");
    WallClock::Advance(TimeSpan::FromDays(1));
    // The date changes while the first reward is still being shown. The popup stays open and must
    // then offer the gift of the new day, for 1 + 10 gold.
    DailyData().CheckNewDay();
    FinishReward();
    Click("Gift");
    FinishReward();
    EXPECT_EQ(Gold(), 11);
}

TEST_F(DailyGiftsTest, AKeyedGiftIsGivenOnceADayByEitherRoute) {
    AddNode("Root", R"({"name": "Free", "components": {"Button": {}, "CustomClaimScript": {},
        "CustomDailyGiftClaimScript": {"key": 2, "takeButton": ".", "customClaimScript": "."}}})");
    int days = 0;
    for (const int flag : {1, 64}) {
        // The doubled braces are how the format call writes single ones. Only the pair around the
        // flag is replaced, so both ways of giving the reward run through the same checks.
        Configure("Free", fmt::format(R"({{"CustomDailyGiftClaimScript": {{"rewardTypeFlag": {}}}}})", flag));
        ComeBackAfterDays(1);
        ++days;
        EXPECT_TRUE(NodeNamed("Free")->ActiveSelf());
        Click("Free");
        // The second click must find the gift already taken. The kill right after it shows that
        // the gift was saved without waiting for an animation.
        Click("Free");
        KillAtOnce();
        EXPECT_FALSE(NodeNamed("Free")->ActiveSelf());
        EXPECT_EQ(Gold(), 5 * days);
        EXPECT_EQ(PlayerData().gem.Value(), 3 * days);
    }
}

}  // namespace
}  // namespace Orvik
