#pragma once

#include <array>
#include <map>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace Platform {

/// Sound through SDL_mixer. It outlives its voices.
class SdlAudio final : public Engine::AudioBackend {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    std::unique_ptr<Engine::Voice> Play(const std::filesystem::path& file,
                                        const Engine::VoiceSettings& settings) override;

private:
    class Channel;
    using Sound = std::shared_ptr<Mix_Chunk>;

    static constexpr int kChannelCount = 32;

    SdlAudio() = default;

    std::map<std::filesystem::path, Sound> sounds_;
    /// Who plays on each of the mixer's channels. A channel whose sound is over may be taken from its voice.
    std::array<const Channel*, kChannelCount> owners_{};
};

}  // namespace Platform
