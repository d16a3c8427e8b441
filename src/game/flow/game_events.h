#pragma once

#include "foundation/prelude.h"

namespace Orvik {

ENGINE_ENUM(BaseGameState, None = 0, Playing = 1, Win = 2, BoardLose = 3, GameOver = 4);

/// What the game announces on the bus.
ENGINE_ENUM(GameMainEvent, StartGame = 0, QuitGame = 1, GoToHome = 2, Win = 3, Lose = 4, Pause = 5, Resume = 6);

/// What buttons, popups and claimed products ask the game controller to do.
ENGINE_ENUM(GameActionEvent, None = -1, Pause = 0, Resume = 1, Quit = 2, Retry = 3, NextGame = 4, PreviousGame = 5,
            Surrender = 6, Revive = 7, Undo = 8, Hint = 9, ForceGameWin = 10, ForceBoardLose = 11, SaveGame = 12,
            SavePlayerData = 13, ForceRetry = 14, Continue = 15, DeleteGameSave = 16, UpdateDisplayGameData = 17,
            ClearMoves = 18, AddSave = 19, SkipTutorial = 20, PrepareToReadyToPlay = 21, SkipLevel = 22);

/// The keys of `BaseGameController::HandlerBuiltInAction` that every game has.
ENGINE_ENUM(BaseBuiltInAction, StartGame, FocusUnfinishedBuilder);

}  // namespace Orvik
