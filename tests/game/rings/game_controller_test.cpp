/*
 * Drives the ring game through taps, pours and published events, then checks the board, the save,
 * the boosters and what is reported. A test starts at a level index, acts through the helpers,
 * lets frames run where work is spread over time, and reads the state back. Relaunch stands for a
 * killed and restarted game, so what is read after it must have come from the save. Level indexes
 * count from 0, while analytics names count from 1.
 */
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "engine/ui/graphics/label.h"
#include "game/rings/rules/solver.h"
#include "platform/local/event_journal.h"
#include "support/game/game_test.h"
#include "ui/localization/localize_text_mesh.h"

namespace Brannoc {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameControllerTest : public GameTest {
protected:
    // Takes the first move of a fresh solution, so there must be a solution with a move left in
    // it: on a lost board value() throws, and on a won one front() has nothing to return.
    void PlayOneMove() { PourAndLand(Rules::Solve(Board()).value().front()); }
    // Posts the action alone and spends no undo, which is why a refused one later shows as a gain
    // in the count.
    static void PostUndo() { SubjectController::OnNext(GameActionEvent::Undo); }
    static void Reward(ProductGameAction action, int amount = 1) {
        SubjectController::ProductGameActionEvent().Publish({KeyOf(action), amount});
    }
    static bool OffersTube() { return Game().GetCustomCondition(KeyOf(CustomGameCondition::MoreTubeAdded)); }
    static int BoostersUsed() { return Game().GetGameSaveValue(KeyOf(GameSaveKey::UseBoosterCount)); }
    static std::vector<std::string> Sent(std::string_view event) {
        using Platform::EventJournal;
        return EventJournal::Current().ParametersOf(EventJournal::Channel::analytics, event);
    }
};

TEST_F(GameControllerTest, UndoWalksBackAtMostFourMoves) {
    StartAt(11);
    std::vector<Rules::Board> boards;
    for (int i = 0; i < 6; ++i) {
        // boards[i] is the position before move i, so undoing the sixth move must bring back
        // boards[5].
        boards.push_back(Board());
        PlayOneMove();
    }
    for (int i = 5; i >= 2; --i) {
        EXPECT_EQ(Game().GetRootViewProperty("ValidToUndo")->Value(), 1);
        PostUndo();
        EXPECT_EQ(Board(), boards[i]);
    }
    // Two of the six moves still stand, but the history is used up: the undos restored boards 5,
    // 4, 3 and 2.
    EXPECT_EQ(Game().ValidToUndo().Value(), 0);
    EXPECT_EQ(BoostersUsed(), 4);
}

TEST_F(GameControllerTest, AnUndoThatUndoesNothingIsGivenBack) {
    StartAt(2);
    const int undos = Undos().Value();
    std::vector<std::string> toasts;
    const Subscription listening = SubjectController::MessageBroadcastingEvent().Subscribe(
        [&](const BroadcastMessage& toast) { toasts.push_back(toast.message); });
    Pour({0, 3});
    // Read while the pour is still under way: the board already holds the result, and the refused
    // undos must leave it so.
    const Rules::Board poured = Board();
    PostUndo();
    EXPECT_THAT(toasts, ElementsAre("waiting for tubes finished"));
    listening.Dispose();

    Settle();
    // Without the save there is nothing to go back to, so this undo is refused as well, though the
    // tubes are now at rest.
    Game().DeleteGameSave();
    PostUndo();
    EXPECT_EQ(Board(), poured);
    // One undo comes back for each of the two refusals, and none was paid here.
    EXPECT_EQ(Undos().Value(), undos + 2);
}

TEST_F(GameControllerTest, RewardedUndosArriveOneByOneAndAreSaved) {
    StartAt(2);
    const int undos = Undos().Value();
    Reward(ProductGameAction::AddUndo, 3);
    RunFrames(2);
    // Only the first of three has arrived after two frames. The others follow within the next 0.3
    // s, and the relaunch shows that they were saved.
    EXPECT_EQ(Undos().Value(), undos + 1);
    RunSeconds(0.3f);
    Relaunch();
    EXPECT_EQ(Undos().Value(), undos + 3);
}

TEST_F(GameControllerTest, EveryRewardedUndoThatWasGivenSurvivesAKill) {
    StartAt(2);
    const int undos = Undos().Value();
    // Kills the game after 1, 4, 7, 10, 13 and 16 frames, so that the cut falls at different
    // points of the handing out.
    for (int frames = 1; frames <= 16; frames += 3) {
        SCOPED_TRACE(frames);
        // Each round starts from the same saved count, or undos from the round before would blur
        // the comparison.
        Undos().Set(undos);
        PlayerData().Save();
        RunFrames();
        Reward(ProductGameAction::AddUndo, 3);
        RunFrames(frames);
        // The count may be anything up to the full reward here. What matters is that the relaunch
        // neither loses an undo already given nor adds one.
        const int given = Undos().Value();
        Relaunch();
        EXPECT_EQ(Undos().Value(), given);
    }
}

TEST_F(GameControllerTest, TheExtraTubeComesOnceAndOutlastsUndoRestartAndAKill) {
    StartAt(2);
    Rules::Board withExtra = Board();
    withExtra.emplace_back();
    ASSERT_TRUE(OffersTube());
    Pour({0, 3});
    Reward(ProductGameAction::AddMoreTube);
    // The second reward comes while the first pour is still unsettled. It must add neither a tube
    // nor a booster use.
    Reward(ProductGameAction::AddMoreTube);
    EXPECT_FALSE(OffersTube());
    EXPECT_EQ(BoostersUsed(), 1);

    Settle();
    PostUndo();
    // Undo takes back the pour but leaves the extra tube, so the result is the starting board plus
    // one empty tube.
    EXPECT_EQ(Board(), withExtra);
    // Index 5 is the extra tube, behind the level's own tubes 0 to 4, and it takes pours like the
    // others.
    PourAndLand({0, 5});
    EXPECT_THAT(Tube(5).values, ElementsAre(1, 1));
    Game().ClearMovesThenRestartGame();
    RunFrames();
    Relaunch();
    EXPECT_EQ(Board(), withExtra);
    // The restart keeps the tube but begins the booster count again.
    EXPECT_EQ(BoostersUsed(), 0);

    Solve();
    GoOn();
    // The tube belongs to one level: the next starts without it and offers it anew.
    EXPECT_TRUE(OffersTube());
    EXPECT_EQ(Board(), BoardOfLevel(3));
}

TEST_F(GameControllerTest, RestartGoesBackFurtherThanTheHistoryAndIsSaved) {
    StartAt(11);
    for (int i = 0; i < 6; ++i) PlayOneMove();
    Game().ClearMovesThenRestartGame();
    EXPECT_EQ(Board(), BoardOfLevel(11));
    // The restart clears the history too, so an undo cannot lead back into the abandoned moves.
    EXPECT_EQ(Game().ValidToUndo().Value(), 0);
    RunFrames();
    Relaunch();
    EXPECT_EQ(Board(), BoardOfLevel(11));
}

TEST_F(GameControllerTest, TheFirstLevelTakesOnlyThePourThatTheHandShows) {
    StartAt(0);
    const Ref<Node> hand = Game().hand;
    const LocalizeTextMesh& label = *Game().tutorialInstructionText;
    // The hand starts on tube 0, so a tap on another tube must pick up nothing.
    TapTube(1);
    EXPECT_FALSE(Game().Selection());
    TapTube(0);
    // Restarting after the first tap must put the hand and its text back to the first step.
    Game().ClearMovesThenRestartGame();
    RunSeconds(1);
    EXPECT_EQ(hand->Position(), Tube(0).GetNode().Position());
    EXPECT_EQ(label.target->text, label.defaultItem.message);

    TapTube(0);
    RunSeconds(1);
    // A second tap on the chosen tube would normally be a way to put the ring back. Here the
    // selection must stay, since the hand already points at tube 1.
    TapTube(0);
    EXPECT_TRUE(Game().Selection());
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(hand->Position(), Tube(1).GetNode().Position());
    EXPECT_EQ(label.target->text, label.defaultItem.otherMessages.at(0));

    TapTube(1);
    EXPECT_FALSE(hand->ActiveSelf() || label.GetNode().ActiveSelf());
    EXPECT_TRUE(RunUntil(HasWon));
}

TEST_F(GameControllerTest, TheSecondLevelLightsTheTubesThatTakeTheRingInHand) {
    StartAt(1);
    // Gives one flag per tube, in tube order, for its first tutorial hint.
    const auto lit = [] {
        std::vector<bool> hints;
        for (const Ref<TowerView>& tube : Game().Tubes()) hints.push_back(tube->validHintTut.at(0)->CurrentValue());
        return hints;
    };
    EXPECT_FALSE(OffersTube());
    TapTube(0);
    EXPECT_THAT(lit(), ElementsAre(false, false, true));
    TapTube(2);
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    Settle();
    // The pour has changed the board: a ring from tube 1 now goes onto tube 0, where before the
    // ring from tube 0 went onto tube 2.
    TapTube(1);
    EXPECT_THAT(lit(), ElementsAre(true, false, false));
}

TEST_F(GameControllerTest, LevelsAreReportedToAnalytics) {
    StartAt(8);
    Solve();
    RunSeconds(0.5f);
    // Drops the events of index 8, so that the counts below cover only index 9, reported as level
    // 10.
    Platform::EventJournal::Current().ForgetRecent();
    GoOn();
    PlayOneMove();
    PostUndo();
    Game().ClearMovesThenRestartGame();
    Solve();
    RunFrames(2);

    EXPECT_EQ(Sent("start_level_0010").size(), 1u);
    EXPECT_THAT(Sent("level_start"), ElementsAre(HasSubstr(R"("level":"10")")));
    EXPECT_THAT(Sent("tutorial_begin"), ElementsAre(HasSubstr("tut_lvl10")));
    EXPECT_THAT(Sent("tutorial_complete"), ElementsAre(HasSubstr("tut_lvl10")));
    EXPECT_THAT(Sent("use_booster"), ElementsAre(HasSubstr("add_undo")));
    // The restart ends the first try as a retry with its one undo counted. The win ends the second
    // try, whose count began again at 0.
    EXPECT_THAT(Sent("level_end"), ElementsAre(AllOf(HasSubstr(R"("use_booster_count":1)"), HasSubstr("retry")),
                                               HasSubstr(R"("use_booster_count":0)")));
}

TEST_F(GameControllerTest, TheFrameworkIsAnsweredInTheGamesOwnKeys) {
    StartAt(2);
    Product undos{Quantity::CustomProperty, 2};
    undos.index = KeyOf(CustomPlayerDataProperty::Undo);
    EXPECT_EQ(Game().GetLogName(undos), "Undo_2");
    EXPECT_EQ(Game().GetQuantityName(undos), "undo");
    EXPECT_EQ(BaseGameControllerExtension::GetName(BuiltInEnumType::SoundEnum, 102), "BoardFinish");
    EXPECT_TRUE(Game().IsOfferOkayToShow(KeyOf(ShopItemKey::StartBundle)));
    EXPECT_FALSE(Game().IsOfferOkayToShow(KeyOf(ShopItemKey::NoAds)));
    EXPECT_THROW(Game().IsOfferOkayToShow(KeyOf(ShopItemKey::VipMember)), std::out_of_range);
    // Unknown keys throw instead of answering false, so a wrong key cannot pass for an unmet
    // condition.
    EXPECT_THROW(Game().GetCustomCondition(2), std::out_of_range);
    EXPECT_FALSE(Game().CheckShowNavigationDialog());
    // Animators and returned pool items send their own values, which are not the game's to judge.
    for (const int value : {-1, 4, 99}) SubjectController::OnPointParameterCallBack().Publish({Point(0, 0), value});
}

TEST_F(GameControllerTest, AtHomeWithoutItsDialogTheNavigationIsNeitherShownNorMarked) {
    StartAtHome();
    const Reactive<int>& shown =
        BaseFrameworkView::DailyData().GetCustomProperty(KeyOf(CustomDailyDataProperty::CheckShowJigsaw));
    EXPECT_FALSE(Game().CheckShowNavigationDialog());
    // Asking must not use up the daily marker when no dialog could be shown.
    EXPECT_EQ(shown.Value(), 0);
}

}  // namespace
}  // namespace Brannoc
