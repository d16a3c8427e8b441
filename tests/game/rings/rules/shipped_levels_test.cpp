/*
 * Checks the shipped level list as a whole: its stored form, its difficulty curve and that its
 * boards can be won. The fixture parses the JSON afresh for each test, and its helpers turn an
 * entry into raw slots or into a rules board without the extra tube. The solver then finds moves
 * that are replayed through the rules. Solving is the long part, so it is split into shards that
 * can run apart.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/rings/rules/fingerprint.h"
#include "game/rings/rules/solver.h"

namespace Brannoc::Rules {
namespace {

constexpr int kLevels = 1000;
constexpr int kShards = 4;
// Index from which levels are drawn again once a player has passed the end, so it must agree with
// the level database.
constexpr int kEndlessPool = 200;

/// Reads the list as plain JSON, so that its stored form is checked too.
class ShippedLevels : public testing::Test {
protected:
    void SetUp() override {
        // Found from the running binary through Linux's /proc, so the working directory does not
        // matter.
        std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/data/levels.json");
        levels_ = std::move(nlohmann::json::parse(file).at("levels"));
        // A fatal failure in SetUp skips the test body, so no test goes on to index a list of the
        // wrong length.
        ASSERT_EQ(std::ssize(levels_), kLevels);
    }

    int Id(int index) const { return levels_.at(index).at("id"); }

    std::vector<std::vector<int>> Slots(int index) const {
        std::vector<std::vector<int>> tubes;
        for (const auto& tube : levels_.at(index).at("inputs")) tubes.push_back(tube.at("values"));
        return tubes;
    }

    Board BoardAt(int index) const { return BoardFromSlots(Slots(index)); }
    int Colours(int index) const { return static_cast<int>(RingsByColour(BoardAt(index)).size()); }

private:
    nlohmann::json levels_;
};

TEST_F(ShippedLevels, AreWellFormedUnsolvedAndAllDifferent) {
    std::set<uint64_t> puzzles;
    for (int index = 0; index < kLevels; ++index) {
        SCOPED_TRACE(index);
        const auto slots = Slots(index);
        const Board board = BoardFromSlots(slots);
        EXPECT_EQ(Id(index), index);
        EXPECT_LE(slots.size(), 15u);
        // The last stored tube is the extra one and has to be empty.
        EXPECT_EQ(slots.back(), ToSlots({}));
        // Going to rings and back changes nothing only if the slots are packed from the bottom and
        // padded to full width.
        for (const auto& tube : slots) EXPECT_EQ(tube, ToSlots(FromSlots(tube)));
        for (const auto& [colour, rings] : RingsByColour(board))
            EXPECT_TRUE(IsKnownColour(colour) && rings == kCapacity);
        EXPECT_FALSE(IsWon(board));
        EXPECT_TRUE(std::ranges::none_of(board, IsComplete));
        // insert reports false when an earlier level had the same fingerprint, even with other
        // colours or tube order.
        EXPECT_TRUE(puzzles.insert(Fingerprint(board)).second);
    }
}

/// Whether every way of playing on leaves the board winnable.
bool CannotBeLost(const Board& board, std::set<Board>& seen) {
    // A board met before counts as fine here: if it was found losing, that call has already made
    // the whole answer false. So begin with an empty set and do not reuse it after a false result.
    if (!seen.insert(board).second) return true;
    return Solve(board) && std::ranges::all_of(UsefulMoves(board), [&](Move move) {
               Board next = board;
               return Play(next, move) && CannotBeLost(next, seen);
           });
}

TEST_F(ShippedLevels, BeginWithOnePourAndThenALevelThatCannotBeLost) {
    Board first = BoardAt(0);
    EXPECT_TRUE(Play(first, {0, 1}));
    EXPECT_TRUE(IsWon(first));

    std::set<Board> seen;
    EXPECT_EQ(Colours(1), 2);
    EXPECT_TRUE(CannotBeLost(BoardAt(1), seen));
}

TEST_F(ShippedLevels, GrowFromThreeColoursToTwelve) {
    EXPECT_EQ(Colours(2), 3);
    EXPECT_EQ(Colours(29), 7);
    EXPECT_EQ(Colours(kEndlessPool - 1), 12);
    std::set<int> endless;
    for (int index = kEndlessPool; index < kLevels; ++index) endless.insert(Colours(index));
    // The set is sorted and free of repeats, so this names exactly the colour counts that occur.
    EXPECT_THAT(endless, testing::ElementsAre(9, 10, 11, 12));
}

class ShippedLevelShard : public ShippedLevels, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelShard, IsWonWithoutBoosters) {
    // Shard 1 takes 1, 5, 9 and so on. The stride spreads early and late levels evenly, 250 to a
    // shard.
    for (int index = GetParam(); index < kLevels; index += kShards) {
        SCOPED_TRACE(index);
        Board board = BoardAt(index);
        const auto moves = Solve(board);
        ASSERT_TRUE(moves);
        for (const Move move : *moves) ASSERT_TRUE(Play(board, move));
        EXPECT_TRUE(IsWon(board));
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedLevelShard, testing::Range(0, kShards));

}  // namespace
}  // namespace Brannoc::Rules
