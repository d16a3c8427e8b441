#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/describe.h"

namespace Engine {

/// A sound, as a value. Data writes "click" for the asset "sounds/click.wav", and "" for none.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    /// Raises `DataError` when there is no such sound.
    static AudioClip Parse(std::string_view text);
    std::string ToText() const { return name_; }

    const std::string& Name() const { return name_; }
    std::optional<std::filesystem::path> File() const;
    /// In seconds; 0 for none, and for a sound that cannot be read.
    float Length() const;

    explicit operator bool() const { return !name_.empty(); }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.name_ == b.name_; }

    ENGINE_RECORD(AudioClip, ())

private:
    std::string name_;
};

}  // namespace Engine
