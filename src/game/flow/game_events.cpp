/*
 * Registers three of the game-flow enums with the engine and does nothing else.
 */
#include "game/flow/game_events.h"

namespace Orvik {

ENGINE_REGISTER_ENUMS(BaseGameState, GameMainEvent, GameActionEvent);

}  // namespace Orvik
