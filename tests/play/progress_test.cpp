/*
 * Checks that progress survives kills, quits and damaged saves, and that levels are won and
 * reported to analytics in order. Levels are solved by the helpers of GameTest, and the state
 * after a relaunch is compared with a board noted before it or with the level's first board. The
 * tests of damage and kills go below the interface: they rewrite the stored saves themselves and
 * then load them. Since saving needs frames to run, tests that expect a state to be kept let the
 * game run before they relaunch it.
 */
#include <fstream>
#include <regex>

#include "engine/storage/preferences.h"
#include "platform/local/event_journal.h"
#include "support/game/game_test.h"

namespace Brannoc {
namespace {

using ProgressTest = GameTest;

/// Plays the levels from one index up to another.
class LevelRunTest : public GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// What analytics was told of levels since the last call, each with its level's number or its lesson's name.
    static std::vector<std::string> TakeLevelRecords() {
        // Takes the subject out of the parameters: "level":"12" gives 12. A level or tutorial
        // record without such a field is left out.
        static const std::regex kSubject(R"re("(?:level|placement)":"(\w+)")re");
        Platform::EventJournal& journal = Platform::EventJournal::Current();
        std::vector<std::string> records;
        for (const auto& [channel, name, parameters] : journal.Recent()) {
            std::smatch subject;
            if (name.starts_with("start_level_") && channel == Platform::EventJournal::Channel::analytics)
                records.push_back(name);
            // The milestone records start with "start_level_", so they were taken above and are
            // skipped here.
            if (!name.starts_with("level_") && !name.starts_with("tutorial_")) continue;
            if (std::regex_search(parameters, subject, kSubject)) records.push_back(name + " " + subject.str(1));
        }
        // Forgotten once read, so that the next call returns just what was told after this one.
        journal.ForgetRecent();
        return records;
    }

    /// The first level of a run begins before analytics has: its records wait, but a plain event is dropped.
    static std::vector<std::string> RecordsOfLevel(int number, bool firstOfRun) {
        static constexpr std::array kMilestones{1, 4, 6, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        std::vector<std::string> records;
        // Number 10, unless first in its run, gives start_level_0010, level_start 10,
        // tutorial_begin tut_lvl10, tutorial_complete tut_lvl10 and level_end 10, in that order.
        if (!firstOfRun && std::ranges::find(kMilestones, number) != kMilestones.end())
            records.push_back(fmt::format("start_level_{:04}", number));
        records.push_back(fmt::format("level_start {}", number));
        if (number == 1 || number == 2 || number == 10) {
            const std::string lesson = fmt::format("tut_lvl{}", number);
            records.push_back("tutorial_begin " + lesson);
            records.push_back("tutorial_complete " + lesson);
        }
        records.push_back(fmt::format("level_end {}", number));
        return records;
    }
};

TEST_P(LevelRunTest, EachLevelIsWonByTapsAndReportedInOrder) {
    // The end is not played: the pair 0 and 25 runs the indexes 0 to 24, which are reported as the
    // numbers 1 to 25.
    const auto [first, end] = GetParam();
    StartAt(first);
    std::vector<std::string> expected;
    std::vector<std::string> records;
    for (int level = first; level < end; ++level) {
        ASSERT_EQ(Game().Level(), level);
        ASSERT_EQ(Board(), BoardOfLevel(level));
        ASSERT_NO_FATAL_FAILURE(Solve());
        ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
        // The first level of a run begins before analytics has, so its records may wait for the second's.
        std::ranges::move(RecordsOfLevel(level + 1, level == first), std::back_inserter(expected));
        // Read before GoOn, which would add the start of the next level to this one's records.
        std::ranges::move(TakeLevelRecords(), std::back_inserter(records));
        // The first level is not compared alone; its records stay in both lists and are checked
        // with the second's. The exchanges then empty both lists, so each later level is compared
        // by itself.
        if (level > first) EXPECT_EQ(std::exchange(records, {}), std::exchange(expected, {})) << "level " << level;
        ASSERT_NO_FATAL_FAILURE(GoOn());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRunTest, ::testing::Values(std::pair(0, 25), std::pair(238, 241)));

TEST_F(ProgressTest, TheLargestLevelsLeadIntoTheEndlessOnesWhichResumeAsTheyWereDrawn) {
    StartAt(998);
    for (int i = 0; i < 2; ++i) {
        Solve();
        GoOn();
    }
    // Two wins lead from index 998 to 1000. The board noted here, not one worked out from the
    // level's number, is what the relaunch must bring back.
    const Rules::Board drawn = Board();
    EXPECT_GE(Game().CurrentLevel()->id, 200);
    RunFrames();
    Relaunch();
    EXPECT_EQ(Game().Level(), 1000);
    EXPECT_EQ(Board(), drawn);
}

TEST_F(ProgressTest, AKilledGameResumesWithItsHistoryExceptInTheLessons) {
    for (const int level : {1, 2}) {
        StartAt(level);
        Pour({0, Count(Board()) - 1});
        const Rules::Board poured = Board();
        Relaunch();
        Settle();
        // Level index 1 is a lesson and starts over, while index 2 keeps its pour. The undo below
        // must give the first board in both cases: it has nothing to take back in the lesson.
        EXPECT_EQ(Board(), level == 1 ? BoardOfLevel(level) : poured);
        Game().Undo();
        EXPECT_EQ(Board(), BoardOfLevel(level));
        // The save is deleted and given frames to go, so that the second round does not resume the
        // first one's game.
        Game().DeleteGameSave();
        RunFrames();
        Restart();
    }
}

TEST_F(ProgressTest, ADamagedSaveRestartsItsLevel) {
    StartAt(2);
    // The pour makes the outcome visible: a damaged save that was accepted would show a board
    // other than the level's first one.
    Pour({0, 3});
    const std::string game = Preferences::GetString("game_save");
    const std::string level = Preferences::GetString("level_save");
    struct Damage {
        bool ofLevel;
        std::string_view from;
        std::string_view to;
    };
    // Each case breaks one save in one way: text cut off, lists emptied or too long, and values
    // out of range or out of balance. For example, turning [3,1,1,2] into [3,1,1,1] leaves one
    // ring of colour 1 too many and one of colour 2 too few.
    const Damage cases[] = {
        {false, "}]}]}", ""},
        {false, R"("states":)", R"("states":[],"other":)"},
        {false, "[3,1,1,2]", "[3,1,1,2,2]"},
        {false, "[3,1,1,2]", "[3,1,1,13]"},
        {false, "[3,1,1,2]", "[3,1,1,1]"},
        {false, "[3,1,1,2]", "[3,1,1,-2]"},
        {false, R"({"values":[]},)", ""},
        {false, R"({"values":[1,1]},{"values":[]},{"values":[0,0,0,0]})", R"({},{},{"values":[1,1]})"},
        {false, R"("remap":[0,1,2])", R"("remap":[0,1,9])"},
        {false, R"("properties":[0,0,0])", R"("properties":[0])"},
        {false, R"("properties":[0,0,0])", R"("properties":[2,0,0])"},
        {false, R"("properties":[0,0,0])", R"("properties":[0,0,1])"},
        {false, R"("maxState":5)", R"("maxState":0)"},
        {true, "}]}", ""},
        {true, "[3,1,1,2]", "[3,1,1,99]"},
        {true, "[3,1,1,2]", "[3,1,1,1]"},
        {true, R"("inputs":)", R"("inputs":[{},{}],"other":)"},
        {true, R"("inputs":[)", R"("inputs":[{},{},{},{},{},{},{},{},{},{},)"},
    };
    for (const auto& [ofLevel, from, to] : cases) {
        SCOPED_TRACE(fmt::format("{} -> {}", from, to));
        // Without this, a pattern that no longer occurs in the save would replace nothing and test
        // nothing.
        ASSERT_THAT(ofLevel ? level : game, ::testing::HasSubstr(from));
        // Both saves are written from the sound copies each time, so damage does not add up from
        // case to case.
        Preferences::SetString("game_save", ofLevel ? game : ReplaceAll(game, from, to));
        Preferences::SetString("level_save", ofLevel ? ReplaceAll(level, from, to) : level);
        Game().LoadAndStartCurrentGameSave(0);
        Settle();
        EXPECT_EQ(Game().Level(), 2);
        EXPECT_EQ(Board(), BoardOfLevel(2));
    }
}

/// A kill leaves the data folder as it was at the end of some frame, so each different folder on the way is a case.
class KillAroundAWinTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(KillAroundAWinTest, ComesBackToThatWinOrToTheNextLevel) {
    namespace fs = std::filesystem;
    using Folder = std::map<fs::path, std::string>;
    const auto read = [&] {
        Folder folder;
        for (const fs::directory_entry& file : fs::directory_iterator(dataFolder)) {
            if (file.path().extension() != ".json") continue;
            // No text save holds a zero byte, so reading up to one takes in the whole file.
            std::getline(std::ifstream(file.path()), folder[file.path()], '\0');
        }
        return folder;
    };
    std::vector<Folder> folders;
    const auto note = [&] {
        Folder folder = read();
        // Kept only when it differs from the last one noted, so frames that write nothing add no
        // case.
        if (folders.empty() || folders.back() != folder) folders.push_back(std::move(folder));
    };

    const int level = GetParam();
    StartAt(level);
    Pour(PlayToLastMove());
    EveryFrame().Subscribe(note);
    GoOn();
    RunSeconds(1);
    // Guards against a run that saw too few writes to test anything between the pour and the next
    // level.
    ASSERT_GE(folders.size(), 3u);

    // Walks over a copy, because note is still subscribed and may add to the list while the loop
    // runs frames.
    for (const Folder& folder : std::vector(folders)) {
        Restart();
        for (const auto& [path, text] : read()) {
            // A file that did not exist at that moment must be absent again, not just left with
            // later contents.
            if (!folder.contains(path)) fs::remove(path);
        }
        for (const auto& [path, text] : folder) std::ofstream(path) << text;
        Restart();
        Launch();
        // A folder from before the move to the next level must bring the win back by itself: no
        // move is made here.
        if (Game().Level() == level) {
            ASSERT_TRUE(RunUntil(HasWon));
            GoOn();
        }
        Settle();
        EXPECT_EQ(Game().Level(), level + 1);
        EXPECT_EQ(Board(), BoardOfLevel(level + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, KillAroundAWinTest, ::testing::Values(2, 239));

TEST_F(ProgressTest, QuittingUnderTheWinningRingLeavesTheWinForTheNextStart) {
    StartAt(2);
    Pour(PlayToLastMove());
    Game().HandlerQuit();
    // Long enough for the ring to have landed, had the game not been left.
    RunSeconds(3);
    EXPECT_FALSE(HasWon());

    Game().HandlerButtonPlay(false);
    ASSERT_TRUE(RunUntil(HasWon));
    EXPECT_EQ(Game().Level(), 2);
    GoOn();
    EXPECT_EQ(Board(), BoardOfLevel(3));
}

TEST_F(ProgressTest, RandomTapsAndBoostersNeverLoseARingOrFreezeTheBoard) {
    StartAt(11);
    const std::map<int, int> rings = Rules::RingsByColour(Board());
    for (int i = 0; i < 3000 && !HasWon(); ++i) {
        // Rolls 0 to 3 undo and 4 restarts, about 4 and 1 steps in 100. A tube is tapped at each
        // step all the same, and 0 to 2 frames follow, so taps also meet moves in mid-air.
        const int roll = Random::Range(0, 100);
        if (roll < 4) Game().Undo();
        if (roll == 4) Game().ClearMovesThenRestartGame();
        if (i == 1500) Game().ProductGameActionEventHandler({KeyOf(ProductGameAction::AddMoreTube), 1});
        // Counted afresh at each step, since the board gains a tube halfway through.
        TapTube(Random::Range(0, Count(Board())));
        RunFrames(roll % 3);
        ASSERT_EQ(Rules::RingsByColour(Board()), rings);
    }
    if (!HasWon()) Game().ClearMovesThenRestartGame();
    if (!HasWon()) Solve();
}

}  // namespace
}  // namespace Brannoc
