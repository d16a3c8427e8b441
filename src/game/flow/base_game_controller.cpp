// The controller's two start phases, and the settings that it keeps at hand.

#include "game/flow/base_game_controller.h"

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "core/settings/game_setting.h"
#include "core/settings/sound_settings.h"
#include "economy/builder/builder_root.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "foundation/grid/point_parameter.h"
#include "game/flow/base_game_ui.h"
#include "sdk/ads/ads_manager.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

// The lowest refresh rate at which SetFrameRate uses the configured targetFps.
constexpr int kFastDisplayHertz = 110;
/// Out of reach of a slower display, which then sets the pace itself.
constexpr int kSlowDisplayFrameRate = 120;

struct DefaultTuning {
    BaseCurrentGameSetting setting;
};

}  // namespace

ENGINE_REGISTER(BaseGameController);

// First start phase. A win left open by the last run is settled before RegisterCurrentGame, so the
// game registers with the raised level. The lambdas hold a bare this, which is why every
// subscription is tied to the controller with AddTo.
void BaseGameController::Register() {
    CheckWon();
    LoadOldDataToNewSystem();
    WaveData().Clear();

    SubjectController::GameActionEvent()
        .Subscribe([this](GameActionEvent action) { GameActionEventHandler(action); })
        .AddTo(*this);
    SubjectController::ProductGameActionEvent()
        .Subscribe([this](const ProductAction& product) { ProductGameActionEventHandler(product); })
        .AddTo(*this);
    SubjectController::SubscriptionActivated().Subscribe([this](int key) { OnSubscriptionActivate(key); }).AddTo(*this);
    const auto showBusy = [this](bool busy) {
        OrvikExtensions::OnChanged(binding.boardBusyBinds, busy);
        // This subscription is made before LoadGameUi has run, and there may be no game UI at all,
        // so the pointer is tested on each change.
        if (gameUi) OrvikExtensions::OnChanged(gameUi->gcBindingUI.boardBusyBinds, busy);
    };
    BoardBusy.Subscribe(showBusy).AddTo(*this);

    // Has to come before anything asks for GetGameSaveProperty, which searches the lists that are
    // filled here.
    RegisterDisplayProperty(GetGameSaveDisplayPropertyRemap());
    BaseGameControllerExtension::SetEnumValueList(GetEnumValueLists());
    RegisterCurrentGame();
    SetFrameRate();
}

void BaseGameController::CheckWon() {
    if (!PlayerData().won) return;
    HandlerWon();
    // Cleared and saved once the win is handled, or the next start would raise the level again.
    PlayerData().won = false;
    PlayerData().Save();
}

void BaseGameController::HandlerWon() { SetPlayerLevel(PlayerData().CurrentLevel() + 1); }

void BaseGameController::RegisterDisplayProperty(std::vector<int> remap) {
    GameSaveDisplayRemap = std::move(remap);
    // Replaces the whole vector, so references handed out earlier by GetGameSaveProperty do not
    // survive a second call.
    GameSaveDisplayProperty = std::vector<Reactive<int>>(GameSaveDisplayRemap.size());
}

Reactive<int>& BaseGameController::GetGameSaveProperty(int key) {
    // The position of the key in the remap is the index of its value: with a remap of 7, 3 the key
    // 3 gives index 1. An unknown key gives the size of the list, which at() rejects. For a
    // repeated key the first place counts.
    return GameSaveDisplayProperty.at(std::ranges::find(GameSaveDisplayRemap, key) - GameSaveDisplayRemap.begin());
}

void BaseGameController::SetFrameRate() const {
    const int refreshRate = Screen::RefreshRate();
    UIDebugLog::Log(fmt::format("refreshRate:{}", refreshRate), LogType::Service);
    // A 120 Hz display gets targetFps, while a 60 Hz one gets the constant 120.
    Screen::SetTargetFrameRate(refreshRate >= kFastDisplayHertz ? setting.targetFps : kSlowDisplayFrameRate);
    Screen::SetVSyncCount(setting.vSync);
}

// Second start phase, for what needs the kernel's services. Without an ads service the two ad
// counters are skipped and the rest of the phase still runs.
void BaseGameController::OnKernelLoaded() {
    adsManager_ = Kernel::ResolveDirty<AdsManager>();
    if (IsPresent(adsManager_, "there is no ads service")) {
        adsManager_->onInterstitialShow.Add([] { PlayerData().logEachGame.Add(kInterstitialsShown, 1); }).AddTo(*this);
        adsManager_->onVideoRewarded.Add([] { PlayerData().logEachGame.Add(kVideosWatched, 1); }).AddTo(*this);
    }
    SubjectController::OnPointParameterCallBack()
        .Subscribe([this](const PointParameter& value) { HandlePointParameterCallBack(value); })
        .AddTo(*this);

    // Covers a day that is not yet checked when this phase runs; the subscription below covers
    // resets that come later.
    if (!DailyData().gameControllerChecked) OnNewDailyData();
    SubjectController::OnDailyDataReset().Subscribe([this] { OnNewDailyData(); }).AddTo(*this);

    CalculateSessionData();
    // Comes before the gameState subscription, so the game UI has been looked up by the time a
    // state is passed on.
    LoadGameUi();
    const auto showState = [this](int state) {
        OrvikExtensions::OnChanged(binding.gameStateBindings, state);
        if (gameUi) OrvikExtensions::OnChanged(gameUi->gameStateBindings, state);
    };
    gameState.Subscribe(showState).AddTo(*this);
}

void BaseGameController::LoadGameUi() {
    // Both the play screen and its game UI may be missing, and gameUi then stays as it was or
    // becomes null.
    if (const Ref<PlayScreen> screen = ScreenRoot().playScreen) gameUi = screen->ResolveDependency<BaseGameUI>();
    if (gameUi) gameUi->CheckRegister();
}

void BaseGameController::OnAppFocus(bool hasFocus) {
    // Acts on losing focus only, and writes the player's record without the day's.
    if (!hasFocus) PlayerData().Save();
}

void BaseGameController::SavePlayerData() {
    PlayerData().Save();
    DailyData().Save();
}

void BaseGameController::SetPlayerLevel(int level) {
    PlayerData().currentLevel.Set(std::max(level, 0));
    // A hold on saving belongs to the level that is being left. It would let a kill part the new board from its number.
    PlayerData().CheckAndTurnOnSave();
    PlayerData().Save();
}

GameSetting& BaseGameController::gameSetting() {
    // Looked up on first use and kept until ClearGameSetting() drops it, so callers should not
    // hold the reference across that call.
    if (!gameSetting_) gameSetting_ = Kernel::GetDatabase<Orvik::GameSetting>();
    return Require(gameSetting_, "the root has no GameSetting");
}

InGameSetting* BaseGameController::InGameSetting() {
    // A null result is not remembered, so an app without this setting repeats the lookup on each
    // call. The returned pointer is owned by inGameSetting_.
    if (!inGameSetting_) inGameSetting_ = Kernel::GetDatabase<Orvik::InGameSetting>();
    return inGameSetting_.get();
}

const BaseCurrentGameSetting& BaseGameController::Tuning() const {
    const Orvik::BaseCurrentGameSetting* own = BaseCurrentGameSetting();
    // The fallback is returned by reference, so it must live beyond this call and cannot be a
    // local.
    return own ? *own : PerRun<DefaultTuning>().setting;
}

Reactive<int>* BaseGameController::GetRootViewProperty(std::string_view propertyName) {
    // The explicit type argument selects the template in the header. Without it the call would
    // pick this same function and recurse without end.
    return GetRootViewProperty<Reactive<int>>(propertyName);
}

Reactive<float>* BaseGameController::GetRootViewPropertyFloat(std::string_view propertyName) {
    return GetRootViewProperty<Reactive<float>>(propertyName);
}

int BaseGameController::GetIntCurrentGameSetting(std::string_view pName) const {
    // Reads through Tuning(), so a game with no tuning of its own is answered from the defaults.
    return ReflectionExtension::GetIntValue(Tuning(), pName);
}

std::optional<std::vector<int>> BaseGameController::GetIntArrayCurrentGameSetting(std::string_view pName) const {
    return ReflectionExtension::GetIntValues(Tuning(), pName);
}

Vec3 BaseGameController::GetPos(const Point& point) const { return point.GetPos(); }

void BaseGameController::LogCustom() {
    BaseFrameworkView::LogCustom();
    Log::Info(GetType().Name());
}

}  // namespace Orvik
