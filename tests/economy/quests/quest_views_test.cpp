/*
 * Covers the views that show and claim quests: list popups, the tabbed popup, the home screen's
 * walk, the progress bars and the presentation. Progress enters through FillQuest, a click or call
 * starts the claim, and the reward popup inherited from the base fixture pays the gold a second
 * later. Killing the app before that moment shows whether a claim was already stored, and repeated
 * clicks show that it pays once.
 */
#include "animation/counters/tween_display_script.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "economy/quests/achievement_progress_bars.h"
#include "economy/quests/achievement_views.h"
#include "economy/reward_source_test.h"
#include "ui/screens/base_screen.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;

class QuestViewsTest : public RewardSourceTest {
protected:
    static constexpr int kKey = 15;

    // Settings go in before any Boot; the tests boot for themselves once their own nodes are
    // added. The tiers need 5, 10 and 20 and pay 1, 20 and 300, so a gold total tells which were
    // paid.
    QuestViewsTest() {
        SetGameSetting(R"({"dailyQuestItems": [{"key": 15, "reward": ["Gold", 7, 2]}],
            "achievementItems": [{"key": 15, "description": "Win {0}",
                                  "rewards": [["Gold", 1, 5], ["Gold", 20, 10], ["Gold", 300, 20]]}]})");
    }

    // The doubled braces are literal ones for the formatter. "Spare" is a second row without a
    // quest to show.
    void BootWithRow(std::string_view popup, std::string_view row) {
        AddPopup(fmt::format(R"({{"name": "List", "components": {{ {} }}, "children": [
            {{"name": "Row", "components": {{"{}": {{"btnGet": ".", "desc": "."}}, "Button": {{}}, "Label": {{}}}}}},
            {{"name": "Spare", "components": {{"GenericQuestItemView": {{}}}}}}]}})",
                             popup, row));
        Boot();
    }

    // Loads a new bar on every call, which is needed after a restart; the three tiers' state
    // bindings all point at the bar's own node.
    Ref<AchievementProgressBar> LoadBar(std::string_view kind) {
        Load(fmt::format(R"({{"name": "Bar", "components": {{
            "{}": {{"key": 15, "delay": 0.5, "progressFill": ["."], "finishStateBindings": [".", ".", "."]}},
            "TweenDisplayScriptProgress": {{}}, "IndexBindingScript": {{}}}}}})",
                         kind));
        return Find<AchievementProgressBar>();
    }

    static void Progress(int amount) { BaseFrameworkView::FillQuest(kKey, amount); }
    static int TiersClaimed() { return PlayerData().achievementChecker[kKey]; }
};

TEST_F(QuestViewsTest, ADailyQuestPaysOnlyWhenCompleteAndOnceADay) {
    BootWithRow(R"("PopupDailyQuest": {"items": ["Row", "Spare"]})", "GenericQuestItemView");
    // Gold carries over while the day's data starts afresh, so the second round ends at 14.
    for (const int earned : {7, 14}) {
        Open("PopupDailyQuest");
        EXPECT_FALSE(NodeNamed("Spare")->ActiveSelf());
        Progress(1);
        // At 1 of 2 the click must leave the quest unclaimed.
        Click("Row");
        EXPECT_FALSE(DailyData().dailyQuestChecker[kKey]);

        Progress(1);
        Click("Row");
        Click("Row");
        // The kill comes before the popup pays, so the gold must come from what the claim saved;
        // the click after the restart must add nothing.
        KillAtOnce();
        Open("PopupDailyQuest");
        Click("Row");
        FinishReward();
        EXPECT_EQ(Gold(), earned);
        ComeBackAfterDays(1);
    }
}

TEST_F(QuestViewsTest, AClaimedTierIsSavedWithItsRewardAndTheRowShowsTheNext) {
    BootWithRow(R"("PopupAchievement": {"items": ["Row"]})", "AchievementItemView");
    Progress(7);
    Open("PopupAchievement");
    EXPECT_EQ(Text("Row"), "Win 5");

    Click("Row");
    // Progress 7 covers the tier of 5 but not that of 10, so the second click finds nothing to
    // claim.
    Click("Row");
    EXPECT_EQ(Text("Row"), "Win 10");
    KillAtOnce();
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(TiersClaimed(), 1);
}

TEST_F(QuestViewsTest, TheTabbedPopupListsWhatTheSelectedTabAsksFor) {
    BootWithRow(R"("PopupQuest": {"dependencies": ["."]}, "DependencyQuestAchievementPopup": {"items": ["Row"]})",
                "GenericQuestItemView");
    Progress(2);
    // The tab is chosen through session property 1, and the popup is opened afterwards so that its
    // rows follow the new value.
    const auto rowOnTab = [&](int tab) {
        ShortHand::GetSessionDataCustomProperty(1).Set(tab);
        RunSeconds(1.1f);
        Open("PopupQuest");
        return Find<GenericQuestItemView>("Row");
    };
    // The same progress of 2 completes the daily quest on tab 0 but is only 2 of 5 for the
    // achievement on tab 1; tab 2 has no quests, so its row is hidden.
    EXPECT_EQ(rowOnTab(0)->QuestState(), QuestState::Complete);
    EXPECT_EQ(rowOnTab(1)->QuestState(), QuestState::InProgress);
    EXPECT_FALSE(rowOnTab(2)->GetNode().ActiveSelf());
}

TEST_F(QuestViewsTest, TheAfterShowWalkClaimsACompleteQuestOnce) {
    AddNode("Root", R"({"name": "Row", "components": {"QuestItemView": {"key": 15}}})");
    Configure("HomeScreen", R"({"HomeScreen": {"checkQuest": ["/Root/Row"]}})");
    Boot();
    const Ref<BaseScreen> home = Find<BaseScreen>("HomeScreen");
    EXPECT_FALSE(home->GetSomeThingShow());

    Progress(2);
    EXPECT_TRUE(home->GetSomeThingShow());
    // The second call still reports something showing, yet only one reward of 7 arrives.
    EXPECT_TRUE(home->GetSomeThingShow());
    FinishReward();
    EXPECT_EQ(Gold(), 7);
}

TEST_F(QuestViewsTest, TheBarPaysEachReachedTierOnceAndThenStartsAgain) {
    Boot();
    Progress(12);
    LoadBar("AchievementProgressBar")->OpenMultiple();
    KillAtOnce();
    // 12 reaches two tiers, but the kill comes while the first is being opened, so only its 1 gold
    // is kept.
    EXPECT_EQ(Gold(), 1);

    const Ref<AchievementProgressBar> bar = LoadBar("AchievementProgressBar");
    // From left to right the tiers are taken, reached but unclaimed, and not yet reached.
    EXPECT_THAT(bar->GetStates(12), ElementsAre(4, 2, 0));
    bar->Claim();
    bar->Claim();
    FinishReward();
    EXPECT_EQ(Gold(), 21);

    // 12 and 8 make 20, the last target. Its 300 brings the total to 321, and then claimed tiers
    // and progress both return to zero.
    Progress(8);
    bar->OpenMultiple();
    bar->OpenMultiple();
    FinishReward();
    EXPECT_EQ(Gold(), 321);
    EXPECT_EQ(TiersClaimed(), 0);
    EXPECT_EQ(PlayerData().achievementData[kKey], 0);
}

TEST_F(QuestViewsTest, TheAnimatedBarCountsFromWhatItLastShowedAndOpensTheRewardsByItself) {
    Boot();
    Progress(3);
    LoadBar("AchievementProgressBarWithAnim");
    Progress(9);
    PlayerData().Save();
    KillAtOnce();

    LoadBar("AchievementProgressBarWithAnim");
    // The bar last showed 3, so it starts there and counts up to 12, even though the gain happened
    // before the restart.
    EXPECT_EQ(Find<TweenDisplayScript>()->displayValue, 3);
    RunSeconds(8);
    EXPECT_EQ(Find<TweenDisplayScript>()->displayValue, 12);
    EXPECT_EQ(Gold(), 21);
}

TEST_F(QuestViewsTest, AGainIsCelebratedBeforeTheFragmentMoves) {
    Boot();
    Progress(1);
    Load(R"({"name": "Row", "components": {"Label": {}, "BindingToStringTextChange": {"text": "."},
        "AchievementItemView_StupidUpdateEnable": {"key": 15, "fragmentProgressText": ["."]}}})");
    EXPECT_EQ(Text("Row"), "1/5");

    Progress(2);
    SubjectController::PopupChanged().Publish(true);
    // The text waits after the popup change and moves only once the celebration has had its time.
    EXPECT_EQ(Text("Row"), "1/5");
    RunSeconds(1.1f);
    EXPECT_EQ(Text("Row"), "3/5");
}

TEST_F(QuestViewsTest, ThePresentationAddsProgressAndEndsWhenItsRewardHasClosed) {
    Boot();
    Load(R"({"name": "Show", "active": false,
        "components": {"ObservableViewAchievement": {"achievementView": "."}, "AchievementItemView": {"key": 15}}})");
    // The first run reaches 3 of 5 and must finish without a reward; the second reaches 6, so the
    // gold is already there when it finishes.
    for (const int gold : {0, 1}) {
        bool finished = false;
        Find<ObservableViewAchievement>()->Observable({3}).Subscribe([&] { finished = true; });
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        EXPECT_EQ(Gold(), gold);
    }
}

}  // namespace
}  // namespace Orvik
