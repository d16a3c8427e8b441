#include "game/rings/levels/level.h"

namespace Brannoc {

ENGINE_REGISTER(ArrayInt, Level, BoardState, CustomGameSave);

}  // namespace Brannoc
