#include "generator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "curve.h"
#include "dice.h"
#include "difficulty.h"
#include "game/rings/rules/fingerprint.h"
#include "game/rings/rules/solver.h"

namespace Brannoc::LevelTool {
namespace {

using namespace Rules;

constexpr int kSpareTubes = 2;
constexpr int kMaxDeals = 400;
constexpr int kTolerancePercent = 6;

std::vector<Board> TutorialLevels() {
    return {
        {{1}, {1, 1, 1}},
        // Cannot be lost, and shows rings moving together, an empty tube lit and a matching one lit.
        {{1, 2, 1, 1}, {2, 1, 2, 2}, {}},
    };
}

/// A won board with some of its rings swapped. Few swaps leave runs together, which makes for the gentler levels.
Board Deal(int colours, Dice& dice) {
    Board board;
    for (int colour = 1; colour <= colours; ++colour) board.emplace_back(kCapacity, colour);
    const auto anyRing = [&]() -> int& {
        const int ring = dice.Below(colours * kCapacity);
        return board[ring / kCapacity][ring % kCapacity];
    };
    for (int swaps = dice.Between(2 * colours, 8 * colours); swaps > 0; --swaps) {
        int& first = anyRing();
        std::swap(first, anyRing());
    }
    board.resize(colours + kSpareTubes);
    return board;
}

/// Deals until a new, solvable board measures up to the level's goal, or settles for the nearest.
Board FindLevel(int index, const std::set<uint64_t>& taken) {
    const Goal goal = GoalOf(index);
    Dice dice(index);
    Board best;
    int bestMiss = std::numeric_limits<int>::max();
    for (int deal = 0; deal < kMaxDeals && bestMiss > goal.effort * kTolerancePercent / 100; ++deal) {
        Board board = Deal(goal.colours, dice);
        if (std::ranges::any_of(board, IsComplete) || taken.contains(Fingerprint(board)) || !Solve(board)) continue;
        const int miss = std::abs(Measure(board).effort - goal.effort);
        if (miss >= bestMiss) continue;
        best = std::move(board);
        bestMiss = miss;
    }
    if (best.empty()) throw std::runtime_error("no board found for level index " + std::to_string(index));
    return best;
}

}  // namespace

std::vector<Board> GenerateLevels() {
    std::vector<Board> levels = TutorialLevels();
    std::set<uint64_t> taken;
    for (int index = static_cast<int>(levels.size()); index < kLevelCount; ++index) {
        levels.push_back(FindLevel(index, taken));
        taken.insert(Fingerprint(levels.back()));
    }
    return levels;
}

}  // namespace Brannoc::LevelTool
