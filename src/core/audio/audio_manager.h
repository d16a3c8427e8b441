#pragma once

#include "core/views/base_framework_view.h"
#include "engine/audio/audio_clip.h"

namespace Engine {
class AudioSource;
}

namespace Orvik {

struct SoundItem {
    int key = 0;
    AudioClip audioClip;
    float volume = 1;

    ENGINE_RECORD(SoundItem, (key, audioClip, volume))
};

using MusicItem = SoundItem;

/// Plays sounds and music by the game's keys, as far as the player's switches allow. Key 0 is silence.
class AudioManager : public BaseFrameworkView {
public:
    Reactive<float> volumeProperty;
    std::vector<SoundItem> soundDictionary;
    std::vector<MusicItem> musicDictionary;
    Ref<AudioSource> oneShotAudioSourceSound;
    Ref<AudioSource> audioSourceMusic;
    /// The key of the current music.
    int music = 0;

    static Reactive<int>& MusicEnableProperty();
    static Reactive<int>& SoundEnableProperty();

    void Play(int soundKey);
    void Play(int soundKey, float delay);
    void Play(const AudioClip& clip, float volume);

    /// Plays a sound that can loop and be stopped. Gives the index for `StopPool`, or -1 when nothing plays.
    int PlayPool(int soundEnum, bool loop);
    void StopPool(int index);
    void StopAllPool();
    /// Stops the pooled sounds, and lets the next `PlayMusic` start even the current track again.
    void StopAllSound();

    /// Does not restart the track that it last started.
    void PlayMusic(int musicEnum);
    void PlayCurrentMusic();
    void StopMusic();
    /// Starts the track from its beginning.
    void ResumeMusic();
    void StopResumeMusic(bool stop);
    /// Of the music.
    void SetVolume(float volume);
    bool IsBossMusic() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;

private:
    static constexpr int kPooledSources = 10;

    void StartMusic();

    std::array<Ref<AudioSource>, kPooledSources> soundAudioSourcePools_;
    bool play_ = false;

    ENGINE_TYPE(AudioManager, BaseFrameworkView,
                (volumeProperty, soundDictionary, musicDictionary, oneShotAudioSourceSound, audioSourceMusic, music))
};

}  // namespace Orvik
