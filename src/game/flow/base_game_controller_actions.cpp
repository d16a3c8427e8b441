// The game actions of the bus, and the tutorial's hooks.

#include "binding/actions/base_action_script.h"
#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_data.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/tutorial/base_tutorial_step.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

/// Long enough for the tap that continued the game not to count as a move.
constexpr float kInputDelayOnContinue = 0.1f;

PopupManager& Popups() { return *BaseFrameworkView::ScreenRoot().popupManager; }

}  // namespace

// One request from the bus leads to one case, and each case returns, so nothing falls through to a
// second action. The handlers do the checks of their own; this switch only routes.
void BaseGameController::GameActionEventHandler(GameActionEvent action) {
    switch (action) {
        case GameActionEvent::None: return;
        case GameActionEvent::Pause: return HandlerPause();
        case GameActionEvent::Resume: return HandlerResume();
        case GameActionEvent::Quit: return HandlerQuit();
        case GameActionEvent::Retry: return HandlerGameActionRetry();
        case GameActionEvent::NextGame: return HandlerNextGame();
        case GameActionEvent::PreviousGame:
            SetPlayerLevel(PlayerData().CurrentLevel() - 1);
            return StartPlayerDataLevel();
        case GameActionEvent::Surrender: return HandlerSurrender();
        case GameActionEvent::Revive: return HandlerRevive();
        case GameActionEvent::Undo: return HandlerUndo();
        case GameActionEvent::Hint: return HandlerHint();
        // True skips the tests for a live board and for a won one, so the win sequence starts from
        // any position.
        case GameActionEvent::ForceGameWin: CheckBoardWin(true); return;
        case GameActionEvent::ForceBoardLose: CheckBoardLose(true); return;
        case GameActionEvent::SaveGame: return SaveCurrentGameSave();
        case GameActionEvent::SavePlayerData: return SavePlayerData();
        // Goes straight to the restart, past the rating popup that the Retry action may show
        // first.
        case GameActionEvent::ForceRetry: return Retry();
        case GameActionEvent::Continue: return HandlerContinue();
        case GameActionEvent::DeleteGameSave: return DeleteGameSave();
        case GameActionEvent::UpdateDisplayGameData: return UpdateGameSaveDisplay();
        case GameActionEvent::ClearMoves: return ClearMoves();
        case GameActionEvent::AddSave: return AddSave();
        case GameActionEvent::SkipTutorial: return OnSkipTutorial();
        case GameActionEvent::PrepareToReadyToPlay: return PrepareReadyToPlay();
        case GameActionEvent::SkipLevel: return SkipLevel();
    }
    // Reached only by a value that no case names, because each case returns.
    throw std::out_of_range("action");
}

// Pauses before asking for the popup, and takes the pause back if the popup is missing or did not
// open. A null result therefore means the game is not paused by this call, and the caller has to
// undo its own preparations.
Ref<BasePopup> BaseGameController::PauseUnderPopup(std::string_view className, int popupLevel) {
    Pause().Set(true);
    Ref<BasePopup> popup = Popups().ShowPopup(className, popupLevel);
    if (popup && popup->IsShowing()) return popup;
    Pause().Set(false);
    return nullptr;
}

void BaseGameController::HandlerPause() {
    // A second request during a pause would read a time scale of 0 and later treat it as the one
    // to restore.
    if (Pause().Value()) return;
    const float timeScale = Time::Scale();
    Time::SetScale(0);
    if (!PauseUnderPopup("PopupPause")) Time::SetScale(timeScale);
}

// The pause ends only when the closing of the popups reports back, not at the call itself. Tying
// the subscription to the controller drops the callback if the controller goes first.
void BaseGameController::HandlerResume() {
    const auto resume = [] {
        Pause().Set(false);
        Time::SetScale(1);
    };
    Popups().CloseAllPopupAsObservable().Subscribe(resume).AddTo(*this);
}

void BaseGameController::HandlerQuit() {
    AbandonBoard();
    SubjectController::ClearGameDisposables();
}

// Offers the rating popup at most once for each controller, and only when the play count equals
// the remote value. With a remote value of 5, a retry at 4 or 6 plays restarts directly, and the
// one at 5 asks first.
void BaseGameController::HandlerGameActionRetry() {
    const std::int64_t playsToRate = RemoteConfigHelper::GetValueInt(RemoteConfigKey::game_play_level_pass_to_rate);
    if (rateUsShowed_ || PlayerData().playTimes != playsToRate) return Retry();

    // Set before the popup opens, because closing it publishes Retry again, and that second pass
    // must take the direct way above.
    rateUsShowed_ = true;
    AbandonBoard();
    Clear();
    const Ref<BasePopup> popup = PauseUnderPopup("PopupRateUs");
    if (!popup) return Retry();
    popup->SetActionWhenClose([] { SubjectController::OnNext(GameActionEvent::Retry); });
}

// AbandonBoard has to come first: it empties pendingSteps_, and the restart is then put into that
// same set. In the other order the restart would be thrown away. A later AbandonBoard can still
// cancel it while the popup is closing.
void BaseGameController::Retry() {
    AbandonBoard();
    DeleteGameSave();
    BaseActionScriptListExtensions::StartAction(binding.onQuitGame);
    Popups().CloseCurrentPopupAsObservable().Subscribe([this] { StartPlayerDataLevel(); }).AddTo(pendingSteps_);
}

void BaseGameController::HandlerNextGame() {
    LevelUp();
    StartPlayerDataLevel();
    // Saved again, because the flag beside the new level would move the player on a second time at the next launch.
    PlayerData().won = false;
    PlayerData().Save();
}

void BaseGameController::LevelUp() {
    // During the tutorial the stored level stays as it is, so HandlerNextGame then starts a level
    // without having moved the player on.
    if (!IsInTutorial()) SetPlayerLevel(PlayerData().CurrentLevel() + 1);
    Log::Info("Level Up");
}

// Reverses what a loss left behind: the board counts as in play again, and the input that
// HandlerBoardLose stopped comes back after the short delay.
void BaseGameController::HandlerContinue() {
    boardAbandoned_ = false;
    SetBaseGameState(BaseGameState::Playing);
    StartInput(kInputDelayOnContinue);
}

bool BaseGameController::InitTut() {
    Log::Info(fmt::format("PlayerData.tutorialStep{}", PlayerData().tutorialStep));
    return false;
}

bool BaseGameController::NextTut(int add, const std::vector<ParameterTutorialMiniAction>& actions) {
    // The actions run while the old step is still stored; only then does the counter move. From
    // step 2 with add 1 they see 2, and InitTut sees 3.
    for (const ParameterTutorialMiniAction& action : actions) Handler(action);
    PlayerData().tutorialStep += add;
    IsTutNexted = true;
    return InitTut();
}

bool BaseGameController::ForceInitTut(int step) {
    PlayerData().tutorialStep = step;
    IsTutNexted = false;
    return InitTut();
}

// Ends the tutorial and stores the step to leave behind, where a negative one means that no
// tutorial is running. The clean-up below also runs without tutorial components, so that input and
// raycasts do not stay off.
void BaseGameController::StopTut(int indexWhenStop) {
    PlayerData().tutorialStep = indexWhenStop;
    if (Orvik::IActiveTutorialComponents* components = IActiveTutorialComponents()) {
        components->StopTut();
    } else {
        Log::Error("the game has no tutorial components");
    }
    RootView::rootView()->onTutorial.Set(0);
    SetDisableInput(false);
    ScreenRoot().TurnRayCast(true);
    // Comes after the step is stored, because the banner condition reads it.
    CheckShowBannerAds();
}

void BaseGameController::SkipTutorial(int /*index*/, int amount) { PlayerData().tutorialStep += amount; }

void BaseGameController::OnSkipTutorial() {
    // The step must be -1 before the restart, so that the next level does not begin inside the
    // tutorial.
    StopTut(-1);
    Retry();
}

}  // namespace Orvik
