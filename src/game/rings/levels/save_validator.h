#pragma once

#include "game/flow/game_save.h"
#include "game/rings/levels/level.h"

/// Whether a stored game that has parsed can also be played.
namespace Brannoc::SaveValidator {

/// It has rings, in known colours and whole tubes of each, and from 2 to `maxTubes` tubes that hold them.
bool IsSound(const Level& level, int maxTubes);

/// Its values are possible, and every board of its history shows exactly the rings of the sound `level`.
bool IsSound(const GameSave<BoardState>& save, const Level& level);

}  // namespace Brannoc::SaveValidator
