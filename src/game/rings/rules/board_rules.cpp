/*
 * Applies the rules for single tubes to whole boards: building a board from stored slots, judging
 * and counting it, and making or listing moves. Play pours on the board it is given, while
 * UsefulMoves only reads it.
 */
#include "game/rings/rules/board_rules.h"

#include <algorithm>
#include <iterator>

namespace Brannoc::Rules {

Board BoardFromSlots(std::span<const std::vector<int>> tubes, bool extraTubeAdded) {
    Board board;
    std::ranges::transform(tubes, std::back_inserter(board), FromSlots);
    // The extra tube is stored last, so dropping it leaves the other tubes' indices as they were.
    if (!extraTubeAdded && !board.empty()) board.pop_back();
    return board;
}

bool IsWon(const Board& board) { return !board.empty() && std::ranges::all_of(board, IsSettled); }

std::map<int, int> RingsByColour(const Board& board) {
    std::map<int, int> counts;
    for (const Tube& tube : board) {
        for (const int colour : tube) ++counts[colour];
    }
    return counts;
}

bool Play(Board& board, Move move) {
    const auto exists = [&](int slot) { return slot >= 0 && slot < std::ssize(board); };
    if (!exists(move.from) || !exists(move.to)) return false;
    // Pour does not ask whether the source is complete, so CanPick has to come first.
    return CanPick(board[move.from]) && Pour(board[move.from], board[move.to]) > 0;
}

std::vector<Move> UsefulMoves(const Board& board) {
    const int tubes = static_cast<int>(board.size());
    // Without an empty tube this equals the tube count, which matches no index below. For {1, 2},
    // {}, {} the only move listed is 0 to 1.
    const auto firstEmpty = std::ranges::find_if(board, &Tube::empty) - board.begin();
    std::vector<int> targets;
    for (int to = 0; to < tubes; ++to) {
        if (board[to].empty() ? to == firstEmpty : FreeSlots(board[to]) > 0) targets.push_back(to);
    }

    std::vector<Move> moves;
    for (int from = 0; from < tubes; ++from) {
        const Rings source = board[from];
        if (!CanPick(source)) continue;
        for (const int to : targets) {
            if (to == from || (to == firstEmpty && IsOneColour(source))) continue;
            if (Accepts(board[to], source.back())) moves.push_back({from, to});
        }
    }
    return moves;
}

}  // namespace Brannoc::Rules
