#pragma once

#include <cstdint>

#include "game/rings/rules/board_rules.h"

namespace Brannoc::Rules {

/// A number that renaming colours and reordering tubes leave unchanged, so boards with different fingerprints are
/// different puzzles.
uint64_t Fingerprint(const Board& board);

}  // namespace Brannoc::Rules
