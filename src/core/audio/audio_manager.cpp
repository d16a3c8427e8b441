/*
 * Looks up clips by integer key and plays them through three kinds of source: one for one-shots, a
 * pool for sounds that loop or must be stopped, and one for music. `Register` makes the pool's
 * sources, and until it has run `PlayPool` finds none and gives -1. Sounds check their switch when
 * they are asked for, while music also follows its switch through the subscription made in
 * `OnKernelLoaded`.
 */
#include "core/audio/audio_manager.h"

#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"

namespace Orvik {

ENGINE_REGISTER(SoundItem, AudioManager);

namespace {

constexpr int kSilence = 0;
constexpr int kFirstBossMusic = 20;
constexpr int kLastBossMusic = 29;

bool IsSoundOn() { return AudioManager::SoundEnableProperty().Value() > 0; }
bool IsMusicOn() { return AudioManager::MusicEnableProperty().Value() > 0; }

// Gives the first entry with the key, or null. The pointer goes into the table, so it must not be
// kept across a change to it.
const SoundItem* FindEntry(const std::vector<SoundItem>& table, int key) {
    const auto found = std::ranges::find(table, key, &SoundItem::key);
    return found == table.end() ? nullptr : &*found;
}

void LoadClip(AudioSource& source, const SoundItem& entry) {
    source.clip = entry.audioClip;
    source.volume = entry.volume;
}

}  // namespace

Reactive<int>& AudioManager::MusicEnableProperty() { return PlayerData().isMusicEnable; }

Reactive<int>& AudioManager::SoundEnableProperty() { return PlayerData().isSoundEnable; }

void AudioManager::Register() {
    if (audioSourceMusic) audioSourceMusic->loop = true;
    for (Ref<AudioSource>& source : soundAudioSourcePools_) source = GetNode().AddComponent<AudioSource>();
}

void AudioManager::OnKernelLoaded() {
    PlayCurrentMusic();
    MusicEnableProperty().Subscribe([this](int enabled) { StopResumeMusic(enabled <= 0); }).AddTo(*this);
}

void AudioManager::Play(int soundKey) {
    if (soundKey == kSilence) return;
    if (const SoundItem* entry = FindEntry(soundDictionary, soundKey)) Play(entry->audioClip, entry->volume);
}

void AudioManager::Play(int soundKey, float delay) {
    if (soundKey == kSilence || !IsSoundOn()) return;
    if (delay <= 0) return Play(soundKey);
    // Goes back through the undelayed overload, so the switch is checked again when the delay
    // ends.
    After(delay, [this, soundKey] { Play(soundKey); });
}

void AudioManager::Play(const AudioClip& clip, float volume) {
    if (clip && oneShotAudioSourceSound && IsSoundOn()) oneShotAudioSourceSound->PlayOneShot(clip, volume);
}

int AudioManager::PlayPool(int soundEnum, bool loop) {
    const SoundItem* entry = FindEntry(soundDictionary, soundEnum);
    if (soundEnum == kSilence || !entry || !IsSoundOn()) return -1;

    for (int index = 0; index < kPooledSources; ++index) {
        const Ref<AudioSource>& source = soundAudioSourcePools_[index];
        // Takes the first idle source. When all are busy the new sound is dropped and no running
        // one is cut off.
        if (!source || source->IsPlaying()) continue;
        LoadClip(*source, *entry);
        source->loop = loop;
        source->Play();
        return index;
    }
    return -1;
}

void AudioManager::StopPool(int index) {
    // Accepts the -1 that `PlayPool` may give. An index past the pool makes `at` throw.
    if (index >= 0 && soundAudioSourcePools_.at(index)) soundAudioSourcePools_[index]->Stop();
}

void AudioManager::StopAllPool() {
    for (int index = 0; index < kPooledSources; ++index) StopPool(index);
}

void AudioManager::StopAllSound() {
    play_ = false;
    StopAllPool();
}

void AudioManager::PlayMusic(int musicEnum) {
    // The new key is stored before anything starts, because `PlayCurrentMusic` looks up `music`.
    const bool changed = std::exchange(music, musicEnum) != musicEnum;
    if (music == kSilence) {
        StopMusic();
    } else if (changed) {
        PlayCurrentMusic();
    } else if (!play_) {
        StartMusic();
    }
}

void AudioManager::PlayCurrentMusic() {
    const MusicItem* entry = FindEntry(musicDictionary, music);
    // Loaded even while music is switched off, so that the right clip is in place when it is
    // switched on.
    if (entry && audioSourceMusic) LoadClip(*audioSourceMusic, *entry);
    StartMusic();
}

void AudioManager::StartMusic() {
    // Returns before `play_` is set, so a later `PlayMusic` with the same key tries again.
    if (!audioSourceMusic || !IsMusicOn()) return;
    play_ = true;
    audioSourceMusic->Play();
}

void AudioManager::StopMusic() {
    play_ = false;
    if (audioSourceMusic) audioSourceMusic->Stop();
}

void AudioManager::ResumeMusic() {
    if (audioSourceMusic && !play_ && IsMusicOn()) audioSourceMusic->Play();
}

void AudioManager::StopResumeMusic(bool stop) { stop ? StopMusic() : ResumeMusic(); }

void AudioManager::SetVolume(float volume) {
    if (audioSourceMusic) audioSourceMusic->volume = volume;
}

bool AudioManager::IsBossMusic() const { return kFirstBossMusic <= music && music <= kLastBossMusic; }

}  // namespace Orvik
