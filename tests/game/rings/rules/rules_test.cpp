/*
 * Pins down the pure rules of pouring, winning and undoing nothing on a refused move, then the
 * solver and the fingerprint built on the same boards. A tube lists its rings from bottom to top,
 * so the last value is the one that moves first. Solver results are replayed through Play, which
 * makes the rules the judge of the solver.
 */
#include <gmock/gmock.h>

#include "game/rings/rules/fingerprint.h"
#include "game/rings/rules/solver.h"

namespace Brannoc::Rules {
namespace {

using testing::PrintToString;

TEST(TubeRules, APourMovesAsMuchOfTheTopRunAsFits) {
    struct Case {
        Tube source, target;
        bool byPass;
        Fit fit;
        Tube sourceAfter, targetAfter;
    };
    // In the second case a run of three meets two free places, so two rings move and one stays.
    // With byPass a ring may land on another colour, but a full tube still refuses.
    const Case cases[] = {
        {{1, 2, 2, 2}, {}, false, Fit::Fits, {1}, {2, 2, 2}},
        {{1, 2, 2, 2}, {3, 2}, false, Fit::Fits, {1, 2}, {3, 2, 2, 2}},
        {{2, 1, 2, 2}, {2}, false, Fit::Fits, {2, 1}, {2, 2, 2}},
        {{1}, {1, 1, 1}, true, Fit::Fits, {}, {1, 1, 1, 1}},
        {{1, 2}, {2, 1}, false, Fit::Refused, {1, 2}, {2, 1}},
        {{1, 2, 2}, {3, 3, 1}, true, Fit::ByPass, {1, 2}, {3, 3, 1, 2}},
        {{2}, {1, 1, 1, 2}, false, Fit::Refused, {2}, {1, 1, 1, 2}},
        {{2}, {1, 1, 1, 2}, true, Fit::Refused, {2}, {1, 1, 1, 2}},
        {{}, {}, true, Fit::Refused, {}, {}},
    };
    // Copied because Pour changes both tubes. FitOf has to be asked first, while they are still as
    // given.
    for (Case c : cases) {
        SCOPED_TRACE(PrintToString(c.source) + " onto " + PrintToString(c.target));
        const auto moved = std::ssize(c.source) - std::ssize(c.sourceAfter);
        EXPECT_EQ(FitOf(c.source, c.target, c.byPass), c.fit);
        EXPECT_EQ(Pour(c.source, c.target, c.byPass), moved);
        EXPECT_EQ(c.source, c.sourceAfter);
        EXPECT_EQ(c.target, c.targetAfter);
    }
}

TEST(BoardRules, ABoardIsWonWhenItHasTubesAndAllAreCompleteOrEmpty) {
    EXPECT_TRUE(IsWon({{3, 3, 3, 3}, {}, {1, 1, 1, 1}}));
    EXPECT_FALSE(IsWon({{3, 3, 3}, {3}}));
    EXPECT_FALSE(IsWon({{3, 3, 3, 4}, {4, 4, 4, 3}}));
    EXPECT_FALSE(IsWon({}));
}

TEST(BoardRules, AMoveThatNoPlayerCouldMakeChangesNothing) {
    const Board start = {{1, 1, 1, 1}, {2, 3}, {}, {2}};
    // In order: a complete source, an empty source, a tube onto itself, 3 onto 2, and an index
    // past either end.
    for (const Move move : {Move{0, 2}, Move{2, 1}, Move{1, 1}, Move{1, 3}, Move{1, 4}, Move{-1, 2}}) {
        Board board = start;
        EXPECT_FALSE(Play(board, move)) << move.from << " onto " << move.to;
        EXPECT_EQ(board, start);
    }
}

TEST(BoardRules, TheExtraTubeIsInPlayOnlyOnceAdded) {
    // Zeros are empty places and close up, so {1, 0, 2, 0} becomes {1, 2}. The last stored tube is
    // the extra one, left out unless asked for.
    const std::vector<std::vector<int>> stored = {{1, 0, 2, 0}, {}, {0, 0, 0, 0}};
    EXPECT_EQ(BoardFromSlots(stored), (Board{{1, 2}, {}}));
    EXPECT_EQ(BoardFromSlots(stored, true), (Board{{1, 2}, {}, {}}));
    EXPECT_EQ(BoardFromSlots({}), Board{});
}

TEST(Solver, TellsAWonBoardFromALostOne) {
    // A won board gives an empty list of moves, which is not the same as no solution.
    EXPECT_THAT(Solve({{1, 1, 1, 1}, {}}), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(Solve({{1, 2, 1, 2}, {2, 1, 2, 1}}));
    // Rings can go to and fro here for ever.
    EXPECT_FALSE(Solve({{2, 1, 1}, {2, 1, 1}, {3, 2, 3, 2}}));
}

TEST(Solver, SplitsARunWhenNothingElseWinsWhateverTheColourIds) {
    // The ids lie below 0 and above 255, so none may be squeezed into a byte. To win, the pair of
    // 256 must part, one ring onto each {9, 9, 256}, which frees the -7 pair to join its match and
    // empties a tube.
    Board board = {{-7, -7, 256, 256}, {9, 9, 256}, {9, 9, 256}, {-7, -7}};
    const auto moves = Solve(board);
    ASSERT_TRUE(moves);
    for (const Move move : *moves) ASSERT_TRUE(Play(board, move));
    EXPECT_TRUE(IsWon(board));
}

TEST(Fingerprint, IgnoresColourNamesAndTubeOrderOnly) {
    const uint64_t original = Fingerprint({{1, 2, 3, 1}, {2, 2, 1, 3}, {3, 1, 3, 2}, {}});
    // The same board with 1, 2, 3 renamed to 9, 1, 5 and the tubes reordered.
    EXPECT_EQ(Fingerprint({{}, {5, 9, 5, 1}, {9, 1, 5, 9}, {1, 1, 9, 5}}), original);
    // Only the top two rings of the second tube are swapped, which makes it another puzzle.
    EXPECT_NE(Fingerprint({{1, 2, 3, 1}, {2, 2, 3, 1}, {3, 1, 3, 2}, {}}), original);
}

}  // namespace
}  // namespace Brannoc::Rules
