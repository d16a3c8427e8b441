/*
 * Passes requests for sound, music and vibration on to the objects that carry them out. The audio
 * manager and the game controller are looked up through the root view on each call, so nothing
 * here holds on to them. The limited variants first ask `TakeTurn` and then go on as the plain
 * ones do.
 */
#include "core/audio/short_hand.h"

#include "core/audio/audio_manager.h"
#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "engine/device/system.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

namespace {

// Kept per run and shared by both limited overloads, so a delayed and an undelayed request for one
// sound use up the same turn.
struct SoundLimits {
    /// By sound: the game time until which it stays silent.
    FloatSerializableDictionary limitSoundDict;
};

// With a limit of 0.5, a call at time 10 passes and stores 10.5; one at 10.3 is refused and does
// not extend the wait. The turn counts from the request, not from the end of a delay, and is used
// up even if the sound is switched off.
bool TakeTurn(int sound, float limit) {
    FloatSerializableDictionary& silentUntil = PerRun<SoundLimits>().limitSoundDict;
    if (silentUntil[sound] >= Time::Now()) return false;
    silentUntil.Set(sound, Time::Now() + limit);
    return true;
}

Ref<AudioManager> Audio() {
    const Ref<RootView> root = RootView::rootView();
    return root ? root->audioManager : nullptr;
}

void TellGameController(int sound) {
    const Ref<RootView> root = RootView::rootView();
    if (root && root->gameController) root->gameController->OnPlaySound(sound);
}

}  // namespace

void ShortHand::PlaySound(int sound) {
    if (const Ref<AudioManager> audio = Audio()) audio->Play(sound);
    TellGameController(sound);
}

void ShortHand::PlaySound(int sound, float delay) {
    if (const Ref<AudioManager> audio = Audio()) audio->Play(sound, delay);
}

void ShortHand::PlaySoundLimit(int sound, float limit) {
    if (TakeTurn(sound, limit)) PlaySound(sound);
}

void ShortHand::PlaySoundLimit(int sound, float delay, float limit) {
    if (TakeTurn(sound, limit)) PlaySound(sound, delay);
}

int ShortHand::PlaySoundPool(int sound, bool loop) {
    // Comes first, so the controller hears of the sound even when the pool gives -1.
    TellGameController(sound);
    const Ref<AudioManager> audio = Audio();
    return audio ? audio->PlayPool(sound, loop) : -1;
}

void ShortHand::PlayMusic(int music) {
    if (const Ref<AudioManager> audio = Audio()) audio->PlayMusic(music);
}

Reactive<int>& ShortHand::GetPlayerDataCustomProperty(int key) {
    return BaseFrameworkView::PlayerData().GetCustomProperty(key);
}

Reactive<int>& ShortHand::GetSessionDataCustomProperty(int key) {
    return BaseFrameworkView::SessionData().GetCustomProperty(key);
}

Reactive<int>& ShortHand::GetDailyDataCustomProperty(int key) {
    return BaseFrameworkView::DailyData().GetCustomProperty(key);
}

void PlaySound::Play(int sound) { BaseView::AudioManager().Play(sound); }

void OrvikVibration::Vibration(std::int64_t timeMilliseconds) {
    if (BaseFrameworkView::PlayerData().isVibrationEnable.Value() > 0) System::Vibrate(timeMilliseconds);
}

}  // namespace Orvik
