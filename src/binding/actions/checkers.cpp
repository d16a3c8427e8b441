#include "binding/actions/checkers.h"

#include "core/saves/reactive_player_daily_data.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(DailyDataGameChecker, CheckScriptGameController);

bool DailyDataGameChecker::GetCheck() { return DailyData().gameChecker[key]; }

bool CheckScriptGameController::Check() {
    return BaseCheckScript::Check() && BaseGameController().GcCheck(key, *this, {});
}

}  // namespace Orvik
