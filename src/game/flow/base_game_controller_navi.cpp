/*
 * Runs a timer that ticks once a second and counts only while input is valid and the app is in the
 * foreground. Each counted second adds to the play time and, outside the tutorial, moves three
 * separate counters: one towards a navigation cue, one towards an ad break and one towards the
 * idle hint. Pointer presses and releases reset the hint, while UpdateActionTime resets the cue.
 * InitGame has to run first, as it starts the timer and draws the first gap between ad breaks.
 */
#include "game/flow/base_game_controller_navi.h"

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/events/subject_controller.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_data.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "foundation/scene/cell_finding.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/records/level_logs.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr int kCues = 3;
constexpr int kSecondsBetweenGapLogs = 15;

}  // namespace

ENGINE_REGISTER(BaseGameControllerNavi, BaseGameControllerNavi::NaviSettings);

Point BaseGameControllerNavi::NaviSettings::RandomAdBreak() const {
    return OrvikExtensions::GetRemotePoint("ad_break_random_from", "ad_break_random_to");
}

void BaseGameControllerNavi::InitGame() {
    // The base call clears the game's disposables, and the timer started next is one of them; in
    // the other order it would be stopped at once.
    BaseGameController::InitGame();
    StartCountDownNavigation();
    ResetTimeIdleHint();
}

void BaseGameControllerNavi::OnInputUpdate() {
    // Only the press and the release count as activity; a pointer held still lets the hint counter
    // go on.
    if (Input::PointerPressed() || Input::PointerReleased()) ResetTimeIdleHint();
}

void BaseGameControllerNavi::UpdateActionTime() {
    secondsFromLastAction_ = 0;
    ClearGameNavigation();
}

void BaseGameControllerNavi::HandlerBoardLose() {
    BaseGameController::HandlerBoardLose();
    // From here, one step a second cannot reach the hint time in any real session, so no hint
    // lights up over a lost board. ResetTimeIdleHint brings the counter back to 0.
    waitForHintIdle_ = std::numeric_limits<int>::min();
    // Sent directly, because HintBoosterIdle would stay silent if the remembered value were
    // already false.
    OnHintIdleChanged(false);
}

void BaseGameControllerNavi::HandlerContinue() {
    BaseGameController::HandlerContinue();
    ResetTimeIdleHint();
}

void BaseGameControllerNavi::SkipTutorial(int index, int amount) {
    BaseGameController::SkipTutorial(index, amount);
    ResetTimeIdleHint();
}

void BaseGameControllerNavi::StartCountDownNavigation() {
    UpdateActionTime();
    StartAdBreakGap();
    // An earlier timer is ended first; two at once would count each second twice.
    navigationDisposable_.Dispose();
    if (naviSettings.turnNavigation)
        navigationDisposable_ = SubjectController::AddToGameDisposable(Every(1, [this] { CountSecond(); }));
}

void BaseGameControllerNavi::CountSecond() {
    // The app goes on running in the background, where nobody can play: no ad break may come due there.
    if (!ValidInput() || !World::Current().IsForeground()) return;

    PlayerData().logEachGame.Add(kSecondsPlayed, 1);
    if (!IsInTutorial()) {
        // Quiet time stands still while a cue is lit, until UpdateActionTime clears the cue and
        // starts from 0.
        if (currentNavigation_ == kNoCue) ++secondsFromLastAction_;
        ++secondsFromAdBreak_;
        CheckShowAdBreak();
        ++waitForHintIdle_;
        CheckGameNavigation();
        CheckHintIdle();
    }
    OnValidInputPerSeconds(GetPlayTime());
}

void BaseGameControllerNavi::StartAdBreakGap() {
    secondsFromAdBreak_ = 0;
    secondsToAdBreak_ = naviSettings.RandomAdBreak().GetRandomBetween();
}

bool BaseGameControllerNavi::CanShowAdBreak() const {
    if (!adsManager_ || adsManager_->IsNoAds() || CustomNoAds()) return false;
    return adsManager_->IsInterstitialAdsReady() && !BoardBusy.Value();
}

void BaseGameControllerNavi::CheckShowAdBreak() {
    // Logs in steps of 15 seconds around the due moment: a gap of 40 gives lines at 10, 25 and 40,
    // then at 55 if the break is still held up.
    if ((secondsFromAdBreak_ - secondsToAdBreak_) % kSecondsBetweenGapLogs == 0)
        UIDebugLog::Log(fmt::format("{}/{}", secondsFromAdBreak_, secondsToAdBreak_), LogType::Service);
    // When the break is due but cannot be shown, the counter keeps rising and the test is repeated
    // every counted second.
    if (secondsFromAdBreak_ < secondsToAdBreak_ || !CanShowAdBreak()) return;

    const Ref<BaseDialog> dialog = ScreenRoot().dialogController->Resolve("DialogAdBreak");
    if (!dialog) {
        // Starting over keeps the error from being logged every second; it returns only after
        // another full gap.
        secondsFromAdBreak_ = 0;
        return Log::Error("orvik : not contains DialogAdBreak");
    }
    dialog->Show();
    StartAdBreakGap();
}

void BaseGameControllerNavi::CheckGameNavigation() {
    // Strictly greater: with a navigation time of 15, the cue comes on the 16th quiet second.
    if (secondsFromLastAction_ > naviSettings.navigationTime && currentNavigation_ == kNoCue) StartNavigation();
}

void BaseGameControllerNavi::StartNavigation() {
    if (currentNavigation_ == kNoCue && ValidInput()) ShowCue(Random::Range(0, kCues));
}

void BaseGameControllerNavi::ShowCue(int cue) {
    currentNavigation_ = cue;
    OrvikExtensions::OnChanged(naviSettings.navigations, cue);
}

bool BaseGameControllerNavi::ValidToHintIdle() const {
    // The tutorial must be over, and the hint comes on the very second the time is reached: with
    // 10, on the tenth.
    return PlayerData().tutorialStep == -1 && waitForHintIdle_ >= TimeToHintIdle();
}

void BaseGameControllerNavi::CheckHintIdle() {
    if (ValidToHintIdle()) HintBoosterIdle(true);
}

void BaseGameControllerNavi::ResetTimeIdleHint() {
    waitForHintIdle_ = 0;
    HintBoosterIdle(false);
}

void BaseGameControllerNavi::HintBoosterIdle(bool hint) {
    // Stores the new value and compares it with the old one in a single step, so the toggles hear
    // only of changes, not of every tick.
    if (std::exchange(lastValueHintIdle_, hint) != hint) OnHintIdleChanged(hint);
}

void BaseGameControllerNavi::OnHintIdleChanged(bool isOn) { OrvikExtensions::OnChanged(hintIdle, isOn); }

int BaseGameControllerNavi::GetPlayTime() const { return PlayerData().logEachGame[kSecondsPlayed]; }
int BaseGameControllerNavi::GetMoveCount() const { return PlayerData().logEachGame[kMoves]; }

void BaseGameControllerNavi::LogLevelEnd(bool isWin, const std::string& loseCause, const std::string& mode,
                                         Vostrel::LogParameters extraParameter) {
    Vostrel::VostrelLogLevelEnd record;
    record.level = PlayerData().DisplayCurrentLevel();
    record.mode = mode;
    record.lose_cause = loseCause;
    record.success = isWin;
    record.play_time = GetPlayTime();
    // The play was already counted when the game started, so 1, not 0, marks the first.
    record.is_first_play = PlayerData().levelPlayTimes[Level()] == 1;
    record.move_count = GetMoveCount();
    record.use_booster_count = BoosterCount;
    record.SetExtraParameter(std::move(extraParameter)).Post();
}

}  // namespace Orvik
