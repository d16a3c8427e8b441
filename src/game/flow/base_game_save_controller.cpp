/*
 * Stores the running level and its save as JSON under two preference keys, and on load decides
 * whether they can be resumed, must restart or are dropped. A fresh level goes through
 * `StartCurrentLevel`, which writes both records before play is scheduled. `StartPlay` then sets
 * up the board, restores the last state unless a tutorial takes over, and turns input on. The
 * records come from virtual functions, so the writers of the level and the save first check that
 * there is one.
 */
#include "game/flow/base_game_save_controller.h"

#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/game_setting.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "foundation/storage/saved_data.h"
#include "sdk/analytics/fire_base_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr const char* kTempKey = "game_save_temp";
/// Both the event and the preference that says it has been sent.
constexpr const char* kFirstPlay = "my_first_game_play";
constexpr float kSecondsToFirstPlay = 5;
constexpr float kSecondsToEquip = 0.1f;
// A threshold for the setting `delayStartInput`, not a minimum that it is raised to: a shorter
// delay skips the start of input.
constexpr float kShortestInputDelay = 0.05f;

}  // namespace

ENGINE_REGISTER(BaseGameSaveController);

std::string BaseGameSaveController::LevelKey() { return OrvikExtensions::LevelKey(); }
std::string BaseGameSaveController::GameKey() { return OrvikExtensions::GameKey(); }

// A type that was found is kept for later calls. A failed lookup is not, so each further call
// searches and logs again.
const TypeInfo* BaseGameSaveController::GameSaveKeyType() const {
    if (!gameSaveKeyType_)
        gameSaveKeyType_ = ReflectionExtension::FindTypeInDomain(BuiltInEnumType::GameSaveKey, NameSpace());
    if (!gameSaveKeyType_) Log::Error(fmt::format("not found Type {}.GameSaveKey", NameSpace()));
    return gameSaveKeyType_;
}

BaseGameSave* BaseGameSaveController::CurrentSave() const {
    return ReflectionExtension::Cast<BaseGameSave>(SaveRecord());
}

void BaseGameSaveController::Register() {
    BaseGameControllerNavi::Register();
    RegisterBoard();
}

void BaseGameSaveController::OnKernelLoaded() {
    BaseGameControllerNavi::OnKernelLoaded();
    OnKernelLoadedBoard();
}

// The new save has to exist before it can be written. Both keys already hold this level when its
// start is scheduled, so they do not describe an earlier one during the delay.
void BaseGameSaveController::StartCurrentLevel(int playMode) {
    StartNewSave();
    SaveLevel();
    SaveCurrentGameSave();
    StartCurrentGameSave(playMode);
    OnStartANewGame();
}

void BaseGameSaveController::ArmFirstPlayEvent() {
    After(kSecondsToFirstPlay, [] {
        // Checked when the timer fires, not when it is armed: a player who has left level 0 within
        // the five seconds sends nothing. The preference then keeps later calls from sending the
        // event again.
        if (PlayerData().CurrentLevel() != 0 || Preferences::GetInt(kFirstPlay) != 0) return;
        Kernel::Resolve<FireBaseController>().LogEvent(kFirstPlay);
        Preferences::SetInt(kFirstPlay, 1);
    });
}

void BaseGameSaveController::StartCurrentGameSave(int playMode) {
    BaseGameControllerNavi::StartCurrentGameSave(playMode);
    ScheduleStart(gameSetting().time.delayStartGame, [this] { StartPlay(); });
}

void BaseGameSaveController::StartPlay() {
    InitGame();
    // When `InitTut` returns true the last state is left unloaded, so it does not replace what the
    // tutorial has set up.
    if (!InitTut()) LoadLastState();
    AfterLoadState();
    // A delay of 0.04 logs the error and leaves input to be started elsewhere, while 0.5 starts it
    // here. `AfterInitGame` runs in both cases.
    if (const float delay = gameSetting().time.delayStartInput; delay >= kShortestInputDelay) {
        StartInput(delay);
    } else {
        UIDebugLog::LogError("Input will not start automatically", LogType::Service);
    }
    AfterInitGame();
}

void BaseGameSaveController::AfterLoadState() {
    NotifyCustomGameCondition();
    After(kSecondsToEquip, [this] { InvokeEquip(); });
}

void BaseGameSaveController::NotifyCustomGameCondition() {
    SubjectController::NotifyCustomGameCondition().Publish(true);
}

bool BaseGameSaveController::LoadGameSave() {
    // A won save has already moved the player on and been deleted, so false means that there is
    // nothing to resume. With `disableSaveGame` set, neither record is even read and both keys are
    // deleted.
    if (!disableSaveGame && CheckGameSaveWon()) return false;
    if (disableSaveGame || !ReadLevel(Preferences::GetString(LevelKey()))) {
        DeleteGameSave();
        return false;
    }

    ReadSave(Preferences::GetString(GameKey()));
    // Only the save is replaced. The level that `ReadLevel` made current stays, so the result is
    // still true and the same level starts from a new save.
    if (!IsCurrentSaveValid()) {
        Log::Warning("the stored game cannot be used, so its level starts again");
        StartNewSave();
        SaveCurrentGameSave();
    }
    return true;
}

// Leaves the stored save current even when it returns false. `ValidateGameWon` runs before the
// level is raised, so an override still sees the level that was won: a win on level 7 is validated
// at 7, then the player is put on 8. Without the delete, the next load would find the same win and
// raise the level again.
bool BaseGameSaveController::CheckGameSaveWon() {
    ReadSave(Preferences::GetString(GameKey()));
    const BaseGameSave* save = CurrentSave();
    if (!save || !save->won) return false;

    Log::Info("Last Game Save is win, play next game");
    ValidateGameWon();
    SetPlayerLevel(PlayerData().CurrentLevel() + 1);
    DeleteGameSave();
    return true;
}

// The save's keys must equal those of the present enumeration, in the same order, so one stored
// under a different set of keys is refused. There must be one property for each key. With a
// `maxState` of 5, counts from 1 to 5 pass, while 0 and 6 fail.
bool BaseGameSaveController::IsWellFormed(const BaseGameSave& save, int stateCount) const {
    const TypeInfo* keys = GameSaveKeyType();
    return keys && save.remap == BaseGameSave::KeysOf(*keys) && save.properties.size() == save.remap.size() &&
           stateCount >= 1 && stateCount <= save.maxState;
}

// Without a level record the key keeps its earlier text instead of being overwritten with an empty
// one. `SaveCurrentGameSave` does the same for the save.
void BaseGameSaveController::SaveLevel() {
    if (const Value level = LevelRecord()) Preferences::SetString(LevelKey(), WriteJson(level));
}

void BaseGameSaveController::SaveCurrentGameSave() {
    if (const Value save = SaveRecord()) Preferences::SetString(GameKey(), WriteJson(save));
}

void BaseGameSaveController::DeleteGameSave() {
    Preferences::Delete(LevelKey());
    Preferences::Delete(GameKey());
}

// Uses a key of its own, which `LoadGameSave` does not read and `DeleteGameSave` does not remove.
void BaseGameSaveController::SaveTemp() {
    const Value save = SaveRecord();
    if (!save) return;
    const std::string json = WriteJson(save);
    Preferences::SetString(kTempKey, json);
    Log::Info(json);
}

bool BaseGameSaveController::AcceptsMove() const {
    if (disableSaveGame || !CurrentSave()) return false;
    Log::Info("AddSave");
    return ReadyToAddSave();
}

void BaseGameSaveController::AnnounceMove() {
    SubjectController::OnNext(GameActionEvent::SaveGame);
    NotifyCustomGameCondition();
}

void BaseGameSaveController::ClearMovesThenRestartGame() {
    if (!CurrentSave() || CurrentSave()->won) return;

    PlayerData().logEachGame.ClearDict();
    ClearMoves();
    for (const int key : GameSaveKeyClear()) Require(CurrentSave()).Set(key, 0);
    // Stored before the popup closes, so the preferences hold the cleared game even if
    // `FinishRestart` has not run yet.
    SaveCurrentGameSave();

    ScreenRoot().popupManager->CloseCurrentPopupAsObservable().Subscribe([this] { FinishRestart(); }).AddTo(*this);
}

/// The popup that has closed may have been the one that paused the game.
void BaseGameSaveController::FinishRestart() {
    SetupLastState();
    if (IsOnPlaying() && Pause().Value()) HandlerResume();
}

// Reached from both `SetBoardFinish` and `HandlerWin`; a second call sets the same flag again.
// Writing at once lets `CheckGameSaveWon` see the win on the next load.
void BaseGameSaveController::MarkWon() {
    if (BaseGameSave* save = CurrentSave()) save->won = true;
    SaveCurrentGameSave();
}

void BaseGameSaveController::SetBoardFinish(bool winLose) {
    if (winLose) MarkWon();
}

void BaseGameSaveController::HandlerWin() {
    BaseGameControllerNavi::HandlerWin();
    MarkWon();
}

void BaseGameSaveController::HandlerContinue() {
    BaseGameControllerNavi::HandlerContinue();
    // Changed in memory only. The count reaches the preferences with the next
    // `SaveCurrentGameSave`.
    if (BaseGameSave* save = CurrentSave()) ++save->continued;
}

int BaseGameSaveController::GetGameSaveValue(int key) const {
    const BaseGameSave* save = CurrentSave();
    return save ? (*save)[key] : 0;
}

void BaseGameSaveController::UpdateGameSaveDisplay() {
    // The remap needs an entry for each display property: if entry 2 holds key 7, property 2 shows
    // the save's value for key 7. The save is looked up on every pass, so the loop ends if setting
    // a property leaves none current.
    for (int i = 0; i < Count(GameSaveDisplayProperty) && CurrentSave(); ++i)
        GameSaveDisplayProperty[i].Set((*CurrentSave())[GameSaveDisplayRemap.at(i)]);
}

std::vector<int> BaseGameSaveController::GetGameSaveDisplayPropertyRemap() const {
    const TypeInfo* keys = GameSaveKeyType();
    return keys ? BaseGameSave::KeysOf(*keys) : std::vector<int>();
}

std::string BaseGameSaveController::CustomGameSaveFilePath() const {
    return (SaveFiles::Folder() / CustomGameSaveFileName()).string();
}

void BaseGameSaveController::DeleteCustomGameSave() { SaveFiles::Delete(CustomGameSaveFileName()); }

// The custom record goes to a file instead of the preferences, and `disableSaveGame` does not hold
// it back.
void BaseGameSaveController::SaveCustomGameSave(bool /*reload*/) {
    Log::Info("Save " + CustomGameSaveFileName());
    SaveFiles::Write(CustomGameSaveFileName(), WriteJson(CustomRecord()));
}

}  // namespace Orvik
