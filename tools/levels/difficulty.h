#pragma once

#include "game/rings/rules/board_rules.h"

namespace Brannoc::LevelTool {

/// How a board treats a simulated casual player, who favours the pours that look good, plans nothing, and starts over
/// at a dead end.
struct Difficulty {
    /// The pours that one win costs, those of failed attempts included. Levels are ordered by this.
    int effort = 0;
    int winPercent = 0;
};

Difficulty Measure(const Rules::Board& board);

}  // namespace Brannoc::LevelTool
