/*
 * Plays sound files through SDL_mixer. `Play` loads a file on its first use, takes a free channel
 * of the mixer and returns a voice bound to that channel. Voices and `SdlAudio` share the table
 * `owners_`: a new voice writes itself into its channel's entry, and a voice that no longer finds
 * itself there leaves the channel alone. That is why the audio object must outlive its voices.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core.h"

namespace Platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

using StereoFrame = std::array<Sint16, 2>;

/// Hides the screenful of complaints that the system's sound library prints on a machine without a sound card.
class QuietStandardError {
public:
    QuietStandardError() : original_(dup(STDERR_FILENO)) { RedirectTo(open("/dev/null", O_WRONLY)); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() { RedirectTo(original_); }

private:
    // After `dup2` standard error has its own hold on the target, so the descriptor passed in is
    // closed, be it the null device or the saved original.
    static void RedirectTo(int descriptor) {
        dup2(descriptor, STDERR_FILENO);
        close(descriptor);
    }

    int original_;
};

/// The mixer cannot change a sound's speed, so this makes a copy that plays at the other pitch.
std::shared_ptr<Mix_Chunk> Resampled(const Mix_Chunk& sound, float pitch) {
    struct Copy {
        std::vector<StereoFrame> frames;
        Mix_Chunk chunk;
    };
    const std::span from(reinterpret_cast<const StereoFrame*>(sound.abuf), sound.alen / sizeof(StereoFrame));
    const auto copy = std::make_shared<Copy>();
    // Reading stops one frame early because each step also needs the frame after it. Five frames
    // at pitch 2 are read at 0 and 2, which leaves two frames. The pitch must be above zero, or
    // the position would not advance.
    for (double at = 0; at + 1 < static_cast<double>(from.size()); at += pitch) {
        const auto before = static_cast<std::size_t>(at);
        const auto between = [&](int side) {
            return static_cast<Sint16>(std::lerp(from[before][side], from[before + 1][side], at - std::floor(at)));
        };
        copy->frames.push_back({between(0), between(1)});
    }
    // Filled in only after the loop, since a growing vector moves its samples. Zero in `allocated`
    // tells the mixer that the samples are not its to free.
    copy->chunk = {.allocated = 0,
                   .abuf = reinterpret_cast<Uint8*>(copy->frames.data()),
                   .alen = static_cast<Uint32>(copy->frames.size() * sizeof(StereoFrame)),
                   .volume = MIX_MAX_VOLUME};
    // Points at the chunk but owns the whole `Copy`, so the samples live as long as the chunk
    // does.
    return {copy, &copy->chunk};
}

}  // namespace

class SdlAudio::Channel final : public Engine::Voice {
public:
    Channel(SdlAudio& audio, int index, Sound sound)
        : owner_(audio.owners_.at(index)), index_(index), sound_(std::move(sound)) {
        owner_ = this;
    }

    ~Channel() override {
        // When another voice has taken the channel, halting it would cut off that voice's sound.
        if (owner_ != this) return;
        Mix_HaltChannel(index_);
        owner_ = nullptr;
    }

    void SetVolume(float volume) override {
        if (owner_ == this) Mix_Volume(index_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void SetPaused(bool paused) override {
        if (owner_ == this && std::exchange(paused_, paused) != paused) paused ? Mix_Pause(index_) : Mix_Resume(index_);
    }

    // A paused channel still counts as playing, so pausing does not end a voice.
    bool HasFinished() const override { return owner_ != this || !Mix_Playing(index_); }

private:
    const Channel*& owner_;
    int index_;
    Sound sound_;
    bool paused_ = false;
};

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    const QuietStandardError quiet;
    // No change of format is allowed, so every loaded sound is made of `StereoFrame`s.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) return nullptr;
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // The chunks are freed while the mixer is still open; left to the map's own destructor, that
    // would come after closing.
    sounds_.clear();
    Mix_CloseAudio();
}

std::unique_ptr<Engine::Voice> SdlAudio::Play(const std::filesystem::path& file,
                                              const Engine::VoiceSettings& settings) {
    const auto [loaded, isNew] = sounds_.try_emplace(file);
    // A file that fails to load stays in the map as null, so it is reported once and not tried
    // again.
    if (isNew) {
        loaded->second = Sound(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!loaded->second) Engine::Log::Error(fmt::format("{} cannot be played: {}", file.string(), Mix_GetError()));
    }
    const int index = Mix_GroupAvailable(-1);
    if (!loaded->second || index < 0) return nullptr;

    const Sound sound = settings.pitch == 1 ? loaded->second : Resampled(*loaded->second, settings.pitch);
    auto channel = std::make_unique<Channel>(*this, index, sound);
    // The mixer keeps a channel's volume from one sound to the next, so it is set before the new
    // one starts.
    channel->SetVolume(settings.volume);
    Mix_PlayChannel(index, sound.get(), settings.loop ? -1 : 0);
    return channel;
}

}  // namespace Platform
