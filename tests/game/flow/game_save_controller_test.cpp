/*
 * Drives the save cycle of a small counting game from start to restart: taps append states, the
 * states are written to Preferences as JSON, and a killed and relaunched game reads them back.
 * Some tests write the stored strings themselves, to see which ones are refused. The checks read
 * the running game through Game(), mostly its count, its current level and the list of saved
 * states. A test has to call Play() or Boot() before it touches the controller.
 */
#include "engine/storage/preferences.h"
#include "game/flow/tally_game.h"

namespace Tally {
namespace {

using testing::ElementsAre;

class GameSaveTest : public TallyTest {
protected:
    static std::vector<int> History() {
        std::vector<int> counts;
        for (const TallyState& state : Game().CurrentGameSave()->States()) counts.push_back(state.count);
        return counts;
    }
};

// The start and six taps give the counts 0 to 6, seven states in all, and maxState 5 keeps only
// the newest five, 2 to 6.
TEST_F(GameSaveTest, ALevelResumesWithItsNewestStatesAndUndoKeepsTheLastOne) {
    Play();
    TapBoard(6);
    EXPECT_EQ(Preferences::GetString("game_save"),
              R"({"remap":[0,1],"properties":[0,0],"continued":0,"won":false,"maxState":5,)"
              R"("states":[{"count":2},{"count":3},{"count":4},{"count":5},{"count":6}]})");

    KillAndPlay();
    EXPECT_EQ(Game().count, 6);
    // Five states allow four real undos, down to 2. The other two must leave that last state
    // alone, since Undo() dereferences what it takes out.
    for (int i = 0; i < 6; ++i) Post(GameActionEvent::Undo);
    EXPECT_THAT(History(), ElementsAre(2));
}

TEST_F(GameSaveTest, AWinThatWasNotFollowedByNextMovesOnOnce) {
    Play();
    TapBoard(TallyController::kGoal);
    // The first launch moves the player on to level 1. The second proves that the same win does
    // not advance the level again.
    for (int launch = 0; launch < 2; ++launch) {
        KillAndPlay();
        EXPECT_EQ(Game().Level(), 1);
        EXPECT_EQ(Game().CurrentLevel()->id, 1);
        EXPECT_THAT(History(), ElementsAre(0));
    }
}

TEST_F(GameSaveTest, ADamagedSaveRestartsItsLevelAndADamagedLevelStartsThePlayers) {
    Play();
    const char* const saves[] = {
        "",
        "{\"states\":",
        R"({"remap":[0,1],"properties":[0,0],"states":[]})",
        R"({"remap":[0,7],"properties":[0,0],"states":[{"count":3}]})",
        R"({"remap":[0,1],"properties":[0],"states":[{"count":3}]})",
        R"({"remap":[0,1],"properties":[0,0],"maxState":0,"states":[{"count":3}]})",
        R"({"remap":[0,1],"properties":[0,0],"states":[{"count":99},{"count":3}]})",
    };
    // Both strings are rewritten on each pass because the game started by the pass before may have
    // replaced them. The goal of 10 makes a count of 99 invalid even though the newest state, 3,
    // would pass.
    for (const char* save : saves) {
        Preferences::SetString("level_save", R"({"id":6,"goal":10})");
        Preferences::SetString("game_save", save);
        Game().HandlerButtonPlay(false);
        EXPECT_EQ(Game().CurrentLevel()->id, 6) << save;
        EXPECT_THAT(History(), ElementsAre(0)) << save;
    }
    // A goal of 0 parses but fails IsNotValid(), so like the unreadable texts it falls back to the
    // player's own level, 0.
    for (const char* level : {"", "null", "[1", R"({"id":6,"goal":0})"}) {
        Preferences::SetString("level_save", level);
        Game().HandlerButtonPlay(false);
        EXPECT_EQ(Game().CurrentLevel()->id, 0) << level;
    }
}

TEST_F(GameSaveTest, ARestartFromThePausePopupIsSavedAndResumes) {
    Play();
    TapBoard(7);
    // Index 0 is Boosters, which GameSaveKeyClear() lists, and index 1 is Unlocked, which it does
    // not. The restart therefore turns {2, 1} into {0, 1}.
    Game().CurrentGameSave()->properties = {2, 1};
    Post(GameActionEvent::Pause);

    Game().ClearMovesThenRestartGame();
    RunFrames(5);
    EXPECT_EQ(Game().count, 0);
    EXPECT_FALSE(IsFrozen());

    KillAndPlay();
    EXPECT_THAT(History(), ElementsAre(0));
    EXPECT_THAT(Game().CurrentGameSave()->properties, ElementsAre(0, 1));
}

TEST_F(GameSaveTest, WithoutASaveNothingIsChangedOrStored) {
    Play();
    Post(GameActionEvent::DeleteGameSave);
    using enum GameActionEvent;
    for (const auto action : {AddSave, SaveGame, ClearMoves, Continue, UpdateDisplayGameData, ForceGameWin})
        Post(action);
    Game().ClearMovesThenRestartGame();
    Game().SaveLevel();

    EXPECT_EQ(Game().GetGameSaveValue(0), 0);
    EXPECT_FALSE(Preferences::Has("game_save"));
    EXPECT_FALSE(Preferences::Has("level_save"));
}

TEST_F(GameSaveTest, TheCustomSaveIsKeptAndValidated) {
    Play();
    // A new record starts with best 0, and Validate() lifts it to 1.
    EXPECT_EQ(Game().CustomGameSave().best, 1);
    Game().CustomGameSave().best = 8;
    Game().SaveCustomGameSave(false);
    KillAndPlay();
    EXPECT_EQ(Game().CustomGameSave().best, 8);
}

TEST_F(GameSaveTest, RemoteLevelsReplaceTheirNumbersAndAreKeptForTheNextRun) {
    SetRemote(R"({"level_database": "{\"levels\":[{\"id\":2,\"goal\":77},{\"id\":3,\"goal\":0}]}"})");
    Play();
    StartServices();
    EXPECT_EQ(Game().GetLevel(2).goal, 77);
    // The remote goal of 0 is not valid, so level 3 keeps its built-in goal.
    EXPECT_EQ(Game().GetLevel(3).goal, TallyController::kGoal);

    KillAndPlay();
    EXPECT_EQ(Game().GetLevel(2).goal, 77);
    Game().ignoreRemoteLevel = true;
    EXPECT_EQ(Game().GetLevel(2).goal, TallyController::kGoal);
}

TEST_F(GameSaveTest, PastTheEndEachIndexAlwaysGivesTheSameLateLevel) {
    Boot();
    for (int i = TallyController::kLevels; i < 40; ++i) {
        EXPECT_GE(Game().GetLevel(i).id, 5);
        EXPECT_EQ(Game().GetLevel(i).id, Game().GetLevel(i).id);
    }
}

}  // namespace
}  // namespace Tally
