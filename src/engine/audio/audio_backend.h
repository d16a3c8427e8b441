#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

/// One sounding of a clip. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool HasFinished() const = 0;
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Makes sounds heard. Nothing that the game can observe depends on it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Null when the file cannot be played.
    virtual std::unique_ptr<Voice> Play(const std::filesystem::path& file, const VoiceSettings& settings) = 0;
};

}  // namespace Engine
