#include "difficulty.h"

#include <algorithm>
#include <optional>

#include "dice.h"

namespace Brannoc::LevelTool {
namespace {

using namespace Rules;

constexpr int kAttempts = 400;
constexpr uint64_t kPlayerSeed = 1;

constexpr int kGatherAppeal = 60;
constexpr int kStackAppeal = 12;

/// How strongly a move draws the eye. The player never splits a run, which is also why every attempt ends.
int Appeal(const Board& board, Move move) {
    const Tube& source = board[move.from];
    const Tube& target = board[move.to];
    if (PourCount(source, target) < TopRun(source)) return 0;
    if (!target.empty()) return IsOneColour(target) ? kGatherAppeal : kStackAppeal;

    // An empty tube is best spent on a colour that shows on many tubes.
    const auto showing = std::ranges::count(board, source.back(), [](const Tube& tube) { return TopColour(tube); });
    return static_cast<int>(showing * showing);
}

std::optional<Move> Choose(const Board& board, Dice& dice) {
    std::optional<Move> chosen;
    int total = 0;
    for (const Move move : UsefulMoves(board)) {
        const int appeal = Appeal(board, move);
        total += appeal;
        if (appeal > 0 && dice.Below(total) < appeal) chosen = move;
    }
    return chosen;
}

}  // namespace

Difficulty Measure(const Board& board) {
    Dice dice(kPlayerSeed);
    int pours = 0;
    int wins = 0;
    Board attempt;
    for (int i = 0; i < kAttempts; ++i) {
        attempt = board;
        while (const auto move = Choose(attempt, dice)) {
            Play(attempt, *move);
            ++pours;
        }
        if (IsWon(attempt)) ++wins;
    }
    return {.effort = pours / std::max(wins, 1), .winPercent = 100 * wins / kAttempts};
}

}  // namespace Brannoc::LevelTool
