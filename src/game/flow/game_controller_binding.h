#pragma once

#include "foundation/prelude.h"

namespace Orvik {

class BaseBaseActionScript;
class BaseFrameworkViewCheck;
class BaseRxAnimator;
class IndexBindingScriptBase;
class ToggleScript;

/// What a scene hangs on the moments of a game. The controller has one, and the play screen's UI another.
struct GameControllerBinding {
    std::vector<Ref<IndexBindingScriptBase>> gameStateBindings;
    /// Switched by the screen host.
    std::vector<Ref<ToggleScript>> onPlayScreens;
    /// For the game's own use, as is `onWinAnims`.
    std::vector<Ref<BaseBaseActionScript>> onBoardLose;
    std::vector<Ref<BaseBaseActionScript>> onBoardWin;
    std::vector<Ref<BaseBaseActionScript>> onStartGame;
    /// After `onBoardWin`, once no popup is in the way.
    std::vector<Ref<BaseBaseActionScript>> onWin;
    std::vector<Ref<BaseBaseActionScript>> onGameOver;
    /// Started by a retry, and not by the `Quit` action.
    std::vector<Ref<BaseBaseActionScript>> onQuitGame;
    std::vector<Ref<BaseFrameworkViewCheck>> continuouslyChecks;
    std::vector<Ref<ToggleScript>> boardBusyBinds;
    std::vector<Ref<BaseRxAnimator>> onWinAnims;

    ENGINE_RECORD(GameControllerBinding, (gameStateBindings, onPlayScreens, onBoardLose, onBoardWin, onStartGame, onWin,
                                          onGameOver, onQuitGame, continuouslyChecks, boardBusyBinds, onWinAnims))
};

}  // namespace Orvik
