/*
 * Keeps time for its sounds by itself, so playing state and history do not depend on a device.
 * Start() records a sounding with its seconds left and, given a backend, a voice; OnLateUpdate()
 * counts down and removes what has run out. UpdateVoices() carries volume, mute and holding over
 * to the voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/device/device.h"
#include "engine/object/world.h"

namespace Engine {
namespace {

constexpr std::size_t kHistoryLength = 256;
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

struct SoundHistory {
    std::deque<PlayedSound> sounds;
};

/// One-shots whose time is up. The device runs a little behind the frames, so cutting them off would lose their ends.
struct FadingVoices {
    std::vector<std::unique_ptr<Voice>> voices;

    void Add(std::unique_ptr<Voice> voice) {
        // Finished voices are cleared out only when another one is added.
        std::erase_if(voices, [](const auto& fading) { return fading->HasFinished(); });
        voices.push_back(std::move(voice));
    }
};

}  // namespace

ENGINE_REGISTER(AudioSource);
ENGINE_REGISTER_METHODS(AudioSource, Play, Pause, Resume, Stop);

void AudioSource::Play() {
    const auto isMain = [](const Sounding& sounding) { return !sounding.oneShot; };
    const auto main = std::ranges::find_if(soundings_, isMain);
    // Has to be read before Resume() clears `paused_`. If the clip was swapped during the pause,
    // the new one starts from its beginning.
    const bool goesOn = paused_ && main != soundings_.end() && main->clip == clip;
    Resume();
    if (goesOn) return;
    std::erase_if(soundings_, isMain);
    Start(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) { Start(sound, true, volumeScale); }

void AudioSource::Pause() {
    // Pausing a silent source has no effect; otherwise a sound started later would be held from
    // the outset.
    paused_ = !soundings_.empty();
    UpdateVoices();
}

void AudioSource::Resume() {
    paused_ = false;
    UpdateVoices();
}

void AudioSource::Stop() {
    // This destroys the voices and so cuts them off, but those already handed to FadingVoices play
    // out.
    soundings_.clear();
    paused_ = false;
}

bool AudioSource::IsPlaying() const { return !paused_ && !soundings_.empty(); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    // While held, the countdown stands still along with the voices.
    if (soundings_.empty() || IsHeld()) return;
    for (Sounding& sounding : soundings_) {
        sounding.secondsLeft -= Time::RealDelta();
        // Moved out first, since erasing the sounding below would destroy the voice and cut off
        // its end.
        if (sounding.secondsLeft <= 0 && sounding.voice) PerRun<FadingVoices>().Add(std::move(sounding.voice));
    }
    std::erase_if(soundings_, [](const Sounding& sounding) { return sounding.secondsLeft <= 0; });
    UpdateVoices();
}

void AudioSource::Start(const AudioClip& sound, bool oneShot, float volumeScale) {
    if (!sound || !Enabled() || !GetNode().ActiveInHierarchy()) return;
    // The pitch ends up between 0.25 and 4. One that is not a number fails the comparison and
    // becomes the lowest.
    const VoiceSettings settings{.volume = Loudness(volumeScale),
                                 .pitch = pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch,
                                 .loop = loop && !oneShot};

    // At a pitch of 2, a clip of 3 seconds lasts 1.5. A loop's infinity stays infinite through the
    // countdown, so it ends only when it is stopped or replaced.
    const float seconds = settings.loop ? std::numeric_limits<float>::infinity() : sound.Length() / settings.pitch;
    // Copies that begin in the same frame would only add up to one distorted sound.
    const bool isEcho =
        oneShot && std::ranges::any_of(soundings_, [&](const Sounding& other) {
            // An equal time left means that the other has not been counted down yet. It must also
            // be at least as loud, so a louder copy is still heard.
            return other.clip == sound && other.volumeScale >= volumeScale && other.secondsLeft == seconds;
        });

    std::unique_ptr<Voice> voice;
    if (AudioBackend* backend = Device::Current().GetAudio(); backend && !isEcho) {
        if (const auto file = sound.File()) voice = backend->Play(*file, settings);
    }
    // An echo is recorded without a voice, so it still counts for IsPlaying() and in the history.
    soundings_.push_back({sound, oneShot, volumeScale, seconds, std::move(voice)});
    // A sound that starts while the source is held has its voice paused at once.
    UpdateVoices();

    auto& history = PlayedSounds();
    if (history.size() == kHistoryLength) history.pop_front();
    history.push_back({sound.Name(), settings.volume, oneShot});
}

float AudioSource::Loudness(float volumeScale) const {
    const float loudness = volume * volumeScale;
    // A volume of 0.8 with a scale of 1.5 gives 1.2, which is cut to 1. Negative products become
    // 0.
    return !mute && loudness > 0 ? std::min(loudness, 1.0f) : 0;
}

bool AudioSource::IsHeld() const { return paused_ || !World::Current().IsForeground(); }

void AudioSource::UpdateVoices() {
    for (const Sounding& sounding : soundings_) {
        if (!sounding.voice) continue;
        sounding.voice->SetVolume(Loudness(sounding.volumeScale));
        sounding.voice->SetPaused(IsHeld());
    }
}

std::deque<PlayedSound>& PlayedSounds() { return PerRun<SoundHistory>().sounds; }

int TimesPlayed(std::string_view clip) {
    // Counts within the kept history only, so starts older than the latest 256 are left out.
    return static_cast<int>(std::ranges::count(PlayedSounds(), clip, &PlayedSound::clip));
}

}  // namespace Engine
