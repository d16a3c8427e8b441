// How a level ends: won, lost or abandoned.

#include "binding/actions/base_action_script.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "foundation/timing/deferred_calls.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/base_game_ui.h"
#include "ui/behaviours/observable_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

using BaseActionScriptListExtensions::StartAction;

constexpr int kLevelProgressQuest = 4;
constexpr int kLevelReachedQuest = 5;

}  // namespace

// Returns true only when a win sequence has been started. Without force the board must be live
// before the win test is even asked.
bool BaseGameController::CheckBoardWin(bool force) {
    if (!force && !(IsBoardLive() && IsBoardWin())) return false;

    SetBaseGameState(BaseGameState::Win);
    StartAction(binding.onBoardWin);
    SetBoardFinish(true);
    // Ends an earlier finishing routine first, so that a single handle is enough to stop whatever
    // is running.
    StopFinishing();
    finishing_ = StartWorldRoutine(IeFinishingWin());
    // Joined to both sets, so the sequence stops with the game or with the screen, whichever is
    // cleared first.
    finishing_.AddTo(SubjectController::GameDisposables()).AddTo(SubjectController::ScreenDisposables());
    return true;
}

// Pauses at once, then waits for open popups to close before showing the win. If the play screen
// has gone by then, it leaves before raycasts are switched off, so there is nothing to switch back
// on.
Routine BaseGameController::IeFinishingWin() {
    Pause().Set(true);
    co_await Until([] { return !ScreenRoot().popupManager->AnyPopupShow(); });
    if (!ScreenRoot().isPlayScreen) co_return;

    ScreenRoot().TurnRayCast(false);
    ForEachPresent(binding.onWin, [](BaseBaseActionScript& action) { action.StartAction(); }, "bindingOnWinAnim null");
    if (gameUi) StartAction(gameUi->gcBindingUI.onWin);
    if (const Ref<ObservableView> view = gameUi ? gameUi->finishingObservableWin : nullptr) {
        co_await view->Observable(GetFinishGameParameter());
        // Tested again because the view may have been destroyed while the routine waited for it.
        if (view) view->GetNode().SetActive(false);
    }
    if (const float delay = Tuning().delayToShowPopupWin; delay > 0) co_await RealSeconds(delay);

    ScreenRoot().TurnRayCast(true);
    SetBoardFinish(true);
    HandlerWin();
    Log::Info("force win");
}

void BaseGameController::HandlerWin() {
    SetBaseGameState(BaseGameState::Win);
    startGameCompositeDisposable.Clear();
    StopInput();
    SubjectController::ClearGameDisposables();
    // Queued after the game's disposables are cleared, and kept in pendingSteps_ instead.
    // AbandonBoard within the same frame therefore still cancels the popup.
    OrvikExtensions::ExecuteInNextFrame([this] { HandlerWinAfter(); }).AddTo(pendingSteps_);
    GameEndHandler();
}

void BaseGameController::HandlerWinAfter() {
    // Quests are brought up to date before the popup opens, so it can show the new state.
    CalculateUpdateQuest();
    PauseUnderPopup("PopupWin");
}

void BaseGameController::CalculateUpdateQuest() {
    // One more than the level just played: winning at Level() 4 reports 5.
    UpdateQuest(kLevelReachedQuest, Level() + 1);
    UpdateQuest(kLevelProgressQuest, PlayerData().levelProgress.Sum());
}

bool BaseGameController::CheckBoardLose(bool force) {
    if (!force && !(IsBoardLive() && IsBoardLose())) return false;

    SetBaseGameState(BaseGameState::BoardLose);
    SetBoardFinish(false);
    HandlerBoardLose();
    return true;
}

void BaseGameController::HandlerBoardLose() {
    SetBaseGameState(BaseGameState::BoardLose);
    StopInput();
    StartAction(binding.onGameOver);
    if (gameUi) StartAction(gameUi->gcBindingUI.onGameOver);
    StopFinishing();
    finishing_ = StartWorldRoutine(IeFinishingBoardLose());
}

Routine BaseGameController::IeFinishingBoardLose() {
    ScreenRoot().TurnRayCast(false);
    if (gameUi && gameUi->finishingObservableLose) {
        co_await gameUi->finishingObservableLose->Ie(GetLoseGameParameter());
    } else {
        // With no view to wait for, game over still comes a frame after the loss, never in the
        // same one.
        co_await NextFrame();
    }
    ScreenRoot().TurnRayCast(true);
    HandlerGameOver();
}

void BaseGameController::HandlerGameOver() {
    StopFinishing();
    GameEndHandler();
    SetBaseGameState(BaseGameState::GameOver);
    startGameCompositeDisposable.Clear();
    SubjectController::ClearGameDisposables();
    // The lost board must not be loaded again at the next launch.
    DeleteGameSave();
    HandlerGameOverAfter();
}

void BaseGameController::HandlerGameOverAfter() { PauseUnderPopup("PopupGameOver"); }

void BaseGameController::GameEndHandler() {
    isInGame = false;
    ShortHand::PlayMusic(musicOnGameEnd);
}

void BaseGameController::QuitGameHandler() {
    AbandonBoard();
    StartAction(binding.onQuitGame);
    GameEndHandler();
}

// The common cut for quitting, retrying and scheduling a start. A caller that wants a new pending
// step must add it afterwards, since the set is emptied here. The flag stays up until InitGame or
// HandlerContinue lowers it.
void BaseGameController::AbandonBoard() {
    boardAbandoned_ = true;
    StopInput();
    StopFinishing();
    pendingSteps_.Clear();
}

void BaseGameController::StopFinishing() {
    // With no active routine the raycasts are left alone, because something else may have switched
    // them off.
    if (!finishing_.IsActive()) return;
    finishing_.Dispose();
    // The routine has switched the interface off, and will now never switch it on.
    ScreenRoot().TurnRayCast(true);
}

}  // namespace Orvik
