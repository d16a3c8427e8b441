#pragma once

#include <deque>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, in real time. It falls silent when it is disabled, and is held
/// while the app is in the background. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    /// The pitch and `loop` are read when a sound starts; `volume` and `mute` also while it plays.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// Starts the clip from its beginning, or goes on with it after `Pause`.
    void Play();
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    void Pause();
    void Resume();
    /// Ends the one-shots too.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const;

    ENGINE_TYPE(AudioSource, Component, (clip, volume, pitch, loop, mute, playOnEnable))

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool /*paused*/) override { UpdateVoices(); }

private:
    struct Sounding {
        AudioClip clip;
        bool oneShot;
        float volumeScale;
        float secondsLeft;
        std::unique_ptr<Voice> voice;
    };

    void Start(const AudioClip& sound, bool oneShot, float volumeScale);
    float Loudness(float volumeScale) const;
    bool IsHeld() const;
    void UpdateVoices();

    std::vector<Sounding> soundings_;
    bool paused_ = false;
};

struct PlayedSound {
    std::string clip;
    /// With the source's volume and mute applied.
    float volume;
    bool oneShot;
};

/// The latest sounds that were started in this world, oldest first. Tests may clear it.
std::deque<PlayedSound>& PlayedSounds();
/// How many of those are the named clip.
int TimesPlayed(std::string_view clip);

}  // namespace Engine
