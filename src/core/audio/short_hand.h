#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The usual way to make a sound. Before there is a root view these are silent.
namespace ShortHand {

/// Also tells the game controller, which vibrates for some sounds.
void PlaySound(int sound);
/// No vibration goes with this one.
void PlaySound(int sound, float delay);
/// As those two, at most once in `limit` seconds of game time for each sound.
void PlaySoundLimit(int sound, float limit);
void PlaySoundLimit(int sound, float delay, float limit);
/// See `AudioManager::PlayPool`.
int PlaySoundPool(int sound, bool loop);
void PlayMusic(int music);
/// There is no such feedback on this platform.
inline void LightFeedBack() {}

Reactive<int>& GetPlayerDataCustomProperty(int key);
Reactive<int>& GetSessionDataCustomProperty(int key);
Reactive<int>& GetDailyDataCustomProperty(int key);

}  // namespace ShortHand

namespace PlaySound {

/// The sound alone. Raises `NullError` while there is no root view.
void Play(int sound);

}  // namespace PlaySound

namespace OrvikVibration {

/// Only while the player's switch is on.
void Vibration(std::int64_t timeMilliseconds);

}  // namespace OrvikVibration
}  // namespace Orvik
