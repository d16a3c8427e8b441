/*
 * Hands every pooled view the time settings that the running game controller holds.
 */
#include "game/rings/board/current_game_view.h"

#include "game/rings/game_controller.h"

namespace Brannoc {

ENGINE_REGISTER(CurrentGameView, SaveSlotView);

const TimeSetting& CurrentGameView::TimeSetting() { return GameController().TimeSetting(); }

}  // namespace Brannoc
