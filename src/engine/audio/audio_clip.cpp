/*
 * Finds the WAV asset behind a clip's name and works out its length from the chunk headers.
 * Length() keeps the result by name for the run, a 0 for a missing or unreadable file included, so
 * a file is not read again.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

#include "engine/core.h"
#include "engine/scene/assets.h"

namespace Engine {
namespace {

std::uint32_t LittleEndian(const char* bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte: 44 AC 00 00 becomes 0x0000AC44, which is 44100. The unsigned
    // cast keeps bytes from 0x80 up from being sign-extended.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Walks the chunks of a WAV file without reading its samples.
float WaveSeconds(const std::filesystem::path& path) {
    constexpr int kFileHeaderSize = 12;
    constexpr int kByteRateOffset = 8;

    std::ifstream file(path, std::ios::binary);
    file.seekg(kFileHeaderSize);
    std::uint32_t bytesPerSecond = 0;
    for (std::array<char, 8> header; file.read(header.data(), header.size());) {
        const std::string_view kind(header.data(), 4);
        const std::streamoff size = LittleEndian(&header[4]);
        // 88200 bytes at 44100 a second make 2 seconds. Without a format chunk before the data the
        // length is 0.
        if (kind == "data")
            return bytesPerSecond > 0 ? static_cast<float>(size) / static_cast<float>(bytesPerSecond) : 0;

        // Chunks are padded to an even size, so one of 5 bytes takes 6. The position is taken
        // before reading the format moves it.
        const std::streampos next = file.tellg() + size + size % 2;
        if (std::array<char, kByteRateOffset + 4> format; kind == "fmt " && file.read(format.data(), format.size())) {
            bytesPerSecond = LittleEndian(&format[kByteRateOffset]);
        }
        file.seekg(next);
    }
    return 0;
}

struct ClipLengths {
    std::map<std::string, float> seconds;
};

}  // namespace

ENGINE_REGISTER(AudioClip);

AudioClip AudioClip::Parse(std::string_view text) {
    AudioClip clip{std::string(text)};
    // Empty text is valid and means no sound.
    if (clip && !clip.File()) throw DataError(fmt::format("there is no sound \"{}\"", text));
    return clip;
}

std::optional<std::filesystem::path> AudioClip::File() const {
    return Assets::Find(fmt::format("sounds/{}.wav", name_));
}

float AudioClip::Length() const {
    const auto [entry, isNew] = PerRun<ClipLengths>().seconds.try_emplace(name_, 0);
    if (isNew) {
        if (const auto file = File()) entry->second = WaveSeconds(*file);
    }
    return entry->second;
}

}  // namespace Engine
