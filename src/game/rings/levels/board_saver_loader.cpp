/*
 * Loads the state that `FromMap` returns, an empty board whichever map is given.
 */
#include "game/rings/levels/board_saver_loader.h"

#include "game/rings/game_controller.h"

namespace Brannoc {

ENGINE_REGISTER(BoardSaverLoader);

void BoardSaverLoader::StartMap1(const std::shared_ptr<MapScriptable>& map) { gameController->LoadState(FromMap(map)); }

}  // namespace Brannoc
