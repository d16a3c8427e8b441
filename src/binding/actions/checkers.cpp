/*
 * Three checks that look up their answer elsewhere: in the flags of the day, with the game
 * controller, or with the tutorial popup. The two script checks ask their base first, and a
 * refusal there ends the check before the controller or the popup is asked.
 */
#include "binding/actions/checkers.h"

#include "core/saves/reactive_player_daily_data.h"
#include "game/flow/base_game_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_tutorial.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(DailyDataGameChecker, CheckScriptGameController, CheckScriptPopupTutorial);

bool DailyDataGameChecker::GetCheck() { return DailyData().gameChecker[key]; }

bool CheckScriptGameController::Check() {
    return BaseCheckScript::Check() && BaseGameController().GcCheck(key, *this, {});
}

bool CheckScriptPopupTutorial::Check() {
    if (!BaseCheckScript::Check()) return false;
    const Ref<PopupTutorial> popup = ScreenRoot().popupManager->Resolve<PopupTutorial>();
    // A missing popup and a refusal by CheckTut both end here, so the actions start only after
    // CheckTut has agreed.
    if (!IsPresent(popup, "there is no PopupTutorial") || !popup->CheckTut(tutorialPopup, {})) return false;
    BaseActionScriptListExtensions::StartAction(actions);
    return true;
}

}  // namespace Orvik
