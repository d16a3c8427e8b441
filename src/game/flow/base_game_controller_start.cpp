// From the loading screen to a level that takes input.

#include "binding/actions/base_action_script.h"
#include "binding/actions/check_views.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "core/settings/game_setting.h"
#include "engine/input/input.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/base_game_ui.h"
#include "game/flow/cooldown_progress_script.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/tracking_helper.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

using BaseActionScriptListExtensions::StartAction;

constexpr int kFramesBetweenChecks = 15;
constexpr float kSecondsBeforeChecks = 10;

}  // namespace

void BaseGameController::OnKernelLoadedAndFinishLoadingScreen() {
    if (!OpensInLevel()) {
        ScreenRoot().ShowStartScreen();
        return;
    }
    // Remembered before the level loads, so that the next launch in this mode opens the start
    // screen.
    if (autoStart == GameRootStartAction::StartFirstTime) PlayerData().firstTime = true;
    LoadAndStartCurrentGameSave(0);
}

bool BaseGameController::OpensInLevel() {
    using enum GameRootStartAction;
    switch (autoStart) {
        case None:
        case StartFirstTime:
        case AlwaysStartGame:
        case StartWhenLevel0: return PlayScreenOnStart();
        // The limit itself is excluded: with 3, levels 0 to 2 open directly and level 3 shows the
        // start screen.
        case StartWhenLevelBelow: return Level() < gameSetting().autoStartWhenLevelBelow;
    }
    throw std::out_of_range("autoStart");
}

bool BaseGameController::PlayScreenOnStart() const {
    using enum GameRootStartAction;
    // Each mode has its own condition, and a mode not named here, such as None, gives false.
    return autoStart == AlwaysStartGame || (autoStart == StartFirstTime && !PlayerData().firstTime) ||
           (autoStart == StartWhenLevel0 && Level() == 0);
}

void BaseGameController::LoadAndStartCurrentGameSave(int playerMode) {
    // Must come before the save is loaded, because it may delete that save.
    ProcessTutorialStep();
    if (LoadGameSave()) {
        StartCurrentGameSave(playerMode);
    } else {
        StartPlayerDataLevel();
    }
}

void BaseGameController::ProcessTutorialStep() {
    // A negative step means no tutorial is under way, and the save is kept. Otherwise, with the
    // setting on, a player who left at step 3 starts again from 0 without the old board.
    if (!setting.deleteGameSaveWhenTutorialUnfinished || PlayerData().tutorialStep < 0) return;
    PlayerData().tutorialStep = 0;
    UIDebugLog::LogError("Delete game save because not finish tutorial", LogType::Service);
    DeleteGameSave();
}

void BaseGameController::StartLevel(int level) {
    SetPlayerLevel(level);
    StartPlayerDataLevel();
    CurrentLevelOfMode = level;
}

void BaseGameController::StartCurrentGameSave(int playMode) {
    SessionData().playMode.Set(playMode);
    UpdateGameSaveDisplay();
    HandlerResume();
    const Ref<PlayScreen> screen = ScreenRoot().playScreen;
    if (IsPresent(screen, "there is no play screen")) screen->SetupStartLevel(PlayerData().CurrentLevel());
}

// Cancels any start still waiting, since AbandonBoard empties the set the new timer joins. Of two
// calls in a row only the second takes effect.
void BaseGameController::ScheduleStart(float delay, Action start) {
    AbandonBoard();
    StartTimer(delay, std::move(start)).AddTo(pendingSteps_);
}

void BaseGameController::OnStartANewGame() {
    ReactivePlayerData& player = PlayerData();
    const IntInt finishTutorial = Tuning().levelSetFinishTutorial;
    // Ends a tutorial the player has outgrown. With the pair 5 and -1, a player on level 6 at step
    // 2 goes to -1; a step already negative is not touched.
    if (Level() >= finishTutorial.value && player.tutorialStep >= 0) player.tutorialStep = finishTutorial.value2;

    ++player.playTimes;
    // Play time and moves belong to a single game, so they start again from nothing here.
    player.logEachGame.ClearDict();
    Vostrel::VostrelTrackingHelper::TryToPostQueues();
    player.levelPlayTimes.Add(player.CurrentLevel(), 1);
}

// Clears what the last game left, then starts the new one. Clear has to come before OnStartGame
// and the start event, or it would dispose of subscriptions they had just made for this game.
void BaseGameController::InitGame() {
    BoosterCount = 0;
    Clear();
    PlayerData().CheckAndTurnOnSave();
    boardAbandoned_ = false;
    OnStartGame();
    SubjectController::OnGameMainEvent().Publish(GameMainEvent::StartGame);
    CheckShowBannerAds();
    PlayOnStartMusic();

    isInGame = true;
    SetDisableInput(false);
    SessionData().combo.Set(0);
    if (gameUi && gameUi->comboProgress) gameUi->comboProgress->ResetCoolDown();
    WaveData().Clear();
}

void BaseGameController::Clear() {
    StopFinishing();
    SubjectController::ClearGameDisposables();
    WaveData().Clear();
}

void BaseGameController::OnStartGame() {
    if (gameUi) gameUi->OnStartGame();
    // Emptied before the start actions run, so nothing they put into it is lost.
    startGameCompositeDisposable.Clear();
    if (gameUi) StartAction(gameUi->gcBindingUI.onStartGame);
    StartAction(binding.onStartGame);
    SetBaseGameState(BaseGameState::Playing);
}

void BaseGameController::PlayOnStartMusic() {
    // With no start music set, whatever is playing goes on.
    if (!musicOnStartGame.empty()) ShortHand::PlayMusic(musicOnStartGame.at(Random::Range(0, Count(musicOnStartGame))));
}

void BaseGameController::AfterInitGame() { CheckShowPackAfterInitGame(PlayerData().CurrentLevel()); }

void BaseGameController::InvokeEquip() {
    // The list is emptied before the first product is published, so each one is delivered once,
    // and a handler that adds to equip_ does not disturb this loop. Products that are not game
    // actions are dropped with the rest.
    for (const Product& product : std::exchange(equip_, {})) {
        if (product.quantity == Quantity::GameAction)
            SubjectController::ProductGameActionEvent().Publish(ProductAction::FromProduct(product));
    }
}

// Leaves exactly one frame subscription, however often it is called: a waiting start is dropped
// here, and a running one is ended just before the new one begins. Validity is tested every frame,
// so a pause only skips frames and needs no restart.
void BaseGameController::StartInput(float delay) {
    const auto start = [this] {
        inputDisposable_.Dispose();
        inputDisposable_ = EveryFrame().Where([this] { return ValidInput(); }).Subscribe([this] { InputHandle(); });
        SubjectController::AddToGameDisposable(inputDisposable_).AddTo(*this);
    };
    pendingInput_.Dispose();
    if (delay > 0) {
        pendingInput_ = After(delay, start);
    } else {
        start();
    }
}

void BaseGameController::StopInput() {
    // A delayed start has to be cancelled too, or it would switch input back on after the stop.
    pendingInput_.Dispose();
    inputDisposable_.Dispose();
}

// One rule for both the frame input and the clock of the derived controller: a pause, a busy
// board, disabled input, an open popup or a busy dialog stops both.
bool BaseGameController::ValidInput() const {
    if (Pause().Value() || BoardBusy.Value() || DisableInput() || RootView::rootView()->pauseMoving) return false;
    return !ScreenRoot().popupManager->AnyPopupShow() && !ScreenRoot().dialogController->IsBusy();
}

void BaseGameController::InputHandle() {
    // The checks run on every fifteenth frame, about four times a second at 60 frames, and not in
    // the first ten seconds. They also rest while input is invalid, as this method is then not
    // called.
    if (Time::FrameCount() % kFramesBetweenChecks == 0 && Time::Now() > kSecondsBeforeChecks) {
        ForEachPresent(binding.continuouslyChecks, &BaseFrameworkViewCheck::Check);
        if (adsManager_) adsManager_->HideNative();
    }
    // A held pointer counts as well, so a drag is passed on in every frame.
    if (Input::PointerPressed() || Input::PointerHeld() || Input::PointerReleased()) OnInputUpdate();
}

}  // namespace Orvik
