// Registration, and the start and the end of a level.

#include "game/rings/game_controller.h"

#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "engine/render/camera.h"
#include "game/rings/board/camera_setup.h"
#include "game/rings/levels/save_validator.h"
#include "game/rings/tutorial/game_tutorial.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/level_logs.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "ui/localization/localize_text_mesh.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Brannoc {

ENGINE_REGISTER(GameController);
ENGINE_REGISTER_METHODS(GameController, ValidToUndo, Test);

namespace {

constexpr int kTutorialFinished = -1;
constexpr float kInputDelay = 0.1f;
// The fireworks over the tubes start after 0.5 seconds, which leaves them 0.85 before the popup.
constexpr float kSecondsOfFireworks = 1.35f;

/// Analytics follows new players through the levels with these indexes.
template <class Record>
void LogTutorial(int level) {
    // Indexes 0, 1 and 9 are logged as `tut_lvl1`, `tut_lvl2` and `tut_lvl10`.
    if (level == 0 || level == 1 || level == 9) Record(fmt::format("tut_lvl{}", level + 1), 0).Post();
}

}  // namespace

void GameController::Register() {
    GameSaveController::Register();
    GridwellShortcut::Setting() = currentGameSetting;
    // A step above 0 means that a lesson was left halfway. Its save is dropped and the lessons
    // begin again from 0; a step of 0 or -1 leaves the save alone.
    if (PlayerData().tutorialStep <= 0) return;
    DeleteGameSave();
    PlayerData().tutorialStep = 0;
}

void GameController::RegisterBoard() {
    towers.Init();
    if (IsPastLessons()) PlayerData().tutorialStep = kTutorialFinished;
}

// Gives the pooled views their controller and settings, which they reach through static calls such
// as `CurrentGameView::TimeSetting`.
void GameController::RegisterCurrentGame() { CurrentGameView::Set(*this, currentGameSetting); }

const BaseLevelDatabase<Level>& GameController::BaseLevelDatabase() const {
    return Require(levelDatabase, "the game has no levels");
}

IActiveTutorialComponents* GameController::IActiveTutorialComponents() const { return gameTutorial.Get(); }

bool GameController::IsLevelValid(const Brannoc::Level& level) const {
    // The limit is what every screen shape has a layout for, so a level's validity does not depend
    // on the device.
    return SaveValidator::IsSound(level, cameraSetup->MaxTubes());
}

bool GameController::IsGameSaveValid(const GameSave<BoardState>& save, const Brannoc::Level& level) const {
    return SaveValidator::IsSound(save, level);
}

void GameController::StoreSaveValue(GameSaveKey key, int value) {
    // Without a game there is nowhere to store the value, and no save is asked for.
    if (!CurrentGameSave()) return;
    CurrentGameSave()->Set(KeyOf(key), value);
    SubjectController::OnNext(GameActionEvent::SaveGame);
}

void GameController::StartCurrentGameSave(int /*playMode*/) {
    HandlerResume();
    if (adsManager_) adsManager_->CheckShowBanner();
    ScreenRoot().playScreen->SetupStartLevel(Level());
    RefreshValidToUndo();
    ScheduleStart(timeSetting.delayStartGame, [this] { BeginPlay(); });
}

void GameController::BeginPlay() {
    const std::optional<BoardState> state = LastState();
    // This runs after a delay, when there may be no state to show; the board is then not set up
    // and input stays unopened.
    if (!state) return;
    InitGame();
    // The saved state is loaded only when `InitTut` returns false.
    if (!InitTut()) LoadState(*state);
    StartInput(kInputDelay);
}

void GameController::InitGame() {
    GameSaveController::InitGame();
    if (IsPastLessons()) {
        PlayerData().tutorialStep = kTutorialFinished;
        AdsManager::SetNotShowBanner(false);
        CheckShowBannerAds();
        NotifyCustomGameCondition();
    }
    // Set before the board is laid out, because a tube that comes complete is celebrated only on
    // the first set-up of a level.
    firstSetup_ = true;
    if (const std::optional<BoardState> state = LastState()) SetupState(*state);
    RefreshValidToUndo();
    NotifyCustomGameCondition();
}

void GameController::Clear() {
    GameSaveController::Clear();
    current_ = nullptr;
    towers.ReturnAll();
    tutorialStep_ = PourLessonStep::PickUp;
}

void GameController::OnStartANewGame() {
    GameSaveController::OnStartANewGame();
    LogMilestone();
    // Counts this play before it ends, so `LogEnd` finds 1, not 0, on the first play of a level.
    PlayerData().levelProgress.Add(Level(), 1);

    Vostrel::VostrelLogLevelStart start;
    start.level = PlayerData().DisplayCurrentLevel();
    start.Post();
    LogTutorial<Vostrel::VostrelLogTutorialBegin>(Level());
}

void GameController::LogMilestone() const {
    const std::vector<int> milestones = logLevelStart.Value();
    // The milestones count levels from 1: index 11 is looked up as 12 and logged as
    // `start_level_0012`.
    if (std::ranges::find(milestones, Level() + 1) == milestones.end()) return;
    const std::string event = fmt::format("start_level_{:04}", Level() + 1);
    Log::Info(event);
    Kernel::Resolve<FireBaseController>().LogEvent(event);
    Kernel::Resolve<AppFlyerController>().SendEvent(event);
}

void GameController::ClearMovesThenRestartGame() {
    // A won game has already been logged as a success, and would be logged a second time as a
    // failure here.
    if (!CurrentGameSave() || CurrentGameSave()->won) return;
    // Logged before the moves are cleared, while the booster count and the play time of this
    // attempt can still be read.
    LogEnd(false);
    current_ = nullptr;
    GameSaveController::ClearMovesThenRestartGame();
    RefreshValidToUndo();
}

void GameController::HandlerWin() {
    GameSaveController::HandlerWin();
    // Stored before the effects begin, so the win is already in the save while the fireworks run.
    StoreSaveValue(GameSaveKey::Won, 1);
    Pause().Set(true);
    TriggerWinFx();
    LogTutorial<Vostrel::VostrelLogTutorialComplete>(Level());
    LogEnd(true);
    // Touches stay off for the 1.35 seconds until `ShowWinPopup`, which must turn them on again.
    ScreenRoot().TurnRayCast(false);
    After(kSecondsOfFireworks, [this] { ShowWinPopup(); });
}

void GameController::TriggerWinFx() {
    Play(SoundEnum::BoardFinish);
    for (const Ref<TowerView>& tube : Tubes()) tube->TriggerFirework();
}

void GameController::ShowWinPopup() {
    // Comes before the early return, which would otherwise leave the screen deaf to touches.
    ScreenRoot().TurnRayCast(true);
    // The player may have left the board or started another game during the fireworks, and the
    // popup would then be out of place.
    if (baseGameState() != BaseGameState::Win || !ScreenRoot().isPlayScreen) return;
    // Without the popup's button, a won board would be a dead end.
    if (!PauseUnderPopup("PopupWin")) SubjectController::OnNext(GameActionEvent::NextGame);
}

void GameController::LogEnd(bool success) const {
    Vostrel::VostrelLogLevelEnd end;
    end.level = PlayerData().DisplayCurrentLevel();
    end.mode = PlayModeName();
    end.use_booster_count = SaveValue(GameSaveKey::UseBoosterCount);
    end.play_time = GetPlayTime();
    end.success = success;
    end.is_first_play = PlayerData().levelProgress[Level()] == 1;
    // Restarting is the one caller here that reports a failure, so the cause is fixed.
    if (!success) end.lose_cause = "retry";
    end.Post();
}

void GameController::Test() { Log::Info("1.56"); }

}  // namespace Brannoc
