// Synthesises the game's sounds and music as WAV files. The build runs it.

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "effects.h"
#include "music.h"

namespace Brannoc::SoundTool {
namespace {

constexpr int kBytesPerSample = 2;
/// Sounds overlap in play, so each leaves room for the others.
constexpr float kHighestPeak = 0.5f;

// Writes the lowest byte first, as WAV requires: 44100 in four bytes becomes 44 AC 00 00 in
// hexadecimal. `size` may be at most 4, because a shift by 32 bits or more is undefined.
void Append(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The size counts the body alone, without the eight bytes of id and size. RIFF wants a padding
// byte after an odd body; none is added, as 16-bit samples and these headers keep every body even.
std::string Chunk(std::string id, const std::string& body) {
    Append(id, static_cast<uint32_t>(body.size()), 4);
    return id + body;
}

std::string MonoPcmFormat() {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    std::string format;
    Append(format, kPcm, 2);
    Append(format, kChannels, 2);
    Append(format, kSampleRate, 4);
    // Bytes per second, 88200 here. Then come the bytes per sample frame and the bits per sample.
    Append(format, kSampleRate * kBytesPerSample, 4);
    Append(format, kBytesPerSample, 2);
    Append(format, 8 * kBytesPerSample, 2);
    return format;
}

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    std::string data;
    for (const float sample : samples) {
        // Put as a negation so that NaN, which fails every comparison, is refused too.
        if (!(std::abs(sample) <= kHighestPeak)) throw std::runtime_error(path.string() + " is too loud");
        // A negative value wraps round in the unsigned type, and its two low bytes are then the
        // 16-bit two's complement: -1 gives FF FF.
        Append(data, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kBytesPerSample);
    }
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", MonoPcmFormat()) + Chunk("data", data));
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace Brannoc::SoundTool

int main(int argc, char** argv) {
    using namespace Brannoc::SoundTool;
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: brannoc-sounds FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& [name, samples] : Effects()) WriteWav(folder / (name + ".wav"), samples);
        WriteWav(folder / "music.wav", Music());
    } catch (const std::exception& error) {
        std::cerr << "brannoc-sounds: " << error.what() << '\n';
        return 1;
    }
}
