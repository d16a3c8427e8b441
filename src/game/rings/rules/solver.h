#pragma once

#include <optional>
#include <vector>

#include "game/rings/rules/board_rules.h"

namespace Brannoc::Rules {

/// Moves that win the board without boosters, or none when no moves do. The answer is short but not always the
/// shortest, and always the same for the same board.
std::optional<std::vector<Move>> Solve(const Board& board);

}  // namespace Brannoc::Rules
