#pragma once

#include <map>
#include <vector>

#include "game/rings/rules/tube_rules.h"

namespace Brannoc::Rules {

/// The tubes in play, in slot order. The extra tube is one of them only once it has been added.
using Board = std::vector<Tube>;

/// One pour, by the slots of the two tubes that the player taps.
struct Move {
    int from = 0;
    int to = 0;

    bool operator==(const Move&) const = default;
};

/// The board that a stored list of tubes describes. Its last entry is the extra tube.
Board BoardFromSlots(std::span<const std::vector<int>> tubes, bool extraTubeAdded = false);

/// Every tube is complete or empty. A board without tubes is not won.
bool IsWon(const Board& board);
/// How many rings there are of each colour, which no move changes.
std::map<int, int> RingsByColour(const Board& board);

/// Makes the move if a player could, and answers whether it did.
bool Play(Board& board, Move move);
/// The legal moves, less those that only reorder tubes or that differ only in which empty tube they fill.
std::vector<Move> UsefulMoves(const Board& board);

}  // namespace Brannoc::Rules
