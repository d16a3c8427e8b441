#pragma once

#include <vector>

#include "game/rings/rules/board_rules.h"

namespace Brannoc::LevelTool {

/// The boards of all levels in play order, without their extra tubes. Every run gives the same list.
std::vector<Rules::Board> GenerateLevels();

}  // namespace Brannoc::LevelTool
