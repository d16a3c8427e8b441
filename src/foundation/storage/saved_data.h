#pragma once

#include "foundation/prelude.h"

namespace Orvik::OrvikExtensions {

/// The preferences that hold the level being played and the game in progress.
inline std::string LevelKey() { return "level_save"; }
inline std::string GameKey() { return "game_save"; }

/// Deletes every preference and save file. What is in memory stays as it is.
void DeleteData();

}  // namespace Orvik::OrvikExtensions
