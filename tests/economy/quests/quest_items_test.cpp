/*
 * Feeds progress into one daily quest and one achievement that share key 15, then reads state,
 * texts and targets from the settings objects. FillQuest adds progress, while FillData takes the
 * reward that has been reached.
 */
#include "economy/quests/quest_items.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/settings/game_setting.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class QuestItemsTest : public FrameworkTest {
protected:
    static constexpr int kKey = 15;

    void SetUp() override {
        // The last number of a reward is the count it needs: 2 for the daily quest, then 10, 30
        // and 60 for the tiers.
        SetGameSetting(R"({"dailyQuestItems": [{"key": 15, "reward": ["Gold", 5, 2]}],
            "achievementItems": [{"key": 15, "rewards": [["Gold", 1, 10], ["Gold", 2, 30], ["Gold", 3, 60]]}]})");
        Boot();
    }
};

TEST_F(QuestItemsTest, ADailyQuestCountsAsCompletedOnceAndStaysTaken) {
    const DailyQuestItem& quest = *Root().GameSetting().dailyQuestItems[0];
    BaseFrameworkView::FillQuest(kKey, 1);
    EXPECT_EQ(quest.GetCurrentState(), QuestState::InProgress);
    EXPECT_EQ(quest.GetProgressString(), "1/2");

    BaseFrameworkView::FillQuest(kKey, 1);
    BaseFrameworkView::FillQuest(kKey, 1);
    EXPECT_EQ(quest.GetCurrentState(), QuestState::Complete);
    // Three steps were made toward a target of 2, yet the completion is counted once.
    EXPECT_EQ(DailyData().dailyQuestData[static_cast<int>(BaseQuestEnum::CompleteQuest)], 1);

    quest.FillData();
    BaseFrameworkView::FillQuest(kKey, 1);
    EXPECT_EQ(quest.GetCurrentState(), QuestState::Taken);
}

TEST_F(QuestItemsTest, AnAchievementClimbsItsTiersAndAnEndlessOneGoesOn) {
    AchievementItem& ladder = *Root().GameSetting().achievementItems[0];
    BaseFrameworkView::FillQuest(kKey, 45);
    ladder.FillData();
    ladder.FillData();
    // Two tiers are taken, so the fragment runs from 30 to 60: 45 is 15 of 30.
    EXPECT_EQ(ladder.GetProgressString(), "45/60");
    EXPECT_EQ(ladder.GetFragmentProgressString(), "15/30");
    EXPECT_EQ(ladder.GetFragmentProgress(), 0.5f);

    ladder.FillData();
    EXPECT_EQ(ladder.GetCurrentState(), QuestState::Taken);
    ladder.isInfinitive = true;
    // Past the last tier the final step of 30 repeats, giving 90 and then 120, with the last
    // reward kept.
    EXPECT_EQ(ladder.Condition(), 90);
    EXPECT_EQ(ladder.GetIncreConditionByIndex(4), 120);
    EXPECT_EQ(ladder.GetReward().amount, 3);
}

}  // namespace
}  // namespace Orvik
