/*
 * Registers the play screen's UI types and, when a game starts, resets whichever of the two
 * finishing views are set.
 */
#include "game/flow/base_game_ui.h"

#include "binding/core/index_binding_script.h"
#include "game/flow/cooldown_progress_script.h"
#include "ui/behaviours/observable_view.h"

namespace Orvik {

ENGINE_REGISTER(BaseGameUI, GameUIGeneric);

void BaseGameUI::OnStartGame() {
    if (finishingObservableLose) finishingObservableLose->ResetView();
    if (finishingObservableWin) finishingObservableWin->ResetView();
}

}  // namespace Orvik
