/*
 * Registers the level and save records, and borrows the framework's random draw for `ArrayInt`.
 */
#include "game/rings/levels/level.h"

#include "foundation/records/array_records.h"

namespace Brannoc {

ENGINE_REGISTER(ArrayInt, Level, BoardState, CustomGameSave);

int ArrayInt::GetRandom() const { return Orvik::ArrayInt(values).GetRandom(); }

}  // namespace Brannoc
