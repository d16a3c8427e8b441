/*
 * Registers the controller's settings records and the base tuning asset.
 */
#include "game/flow/game_controller_settings.h"

namespace Orvik {

ENGINE_REGISTER(GameControllerSetting, GameEventBinding, BaseCurrentGameSetting);

}  // namespace Orvik
