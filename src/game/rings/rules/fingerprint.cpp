#include "game/rings/rules/fingerprint.h"

namespace Brannoc::Rules {
namespace {

constexpr int kRounds = 4;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash + value + 1) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 29);
}

}  // namespace

// A colour is described by where its rings lie, and a tube by the descriptions of its colours. Each round sharpens the
// one with the other, and sums make the order of tubes irrelevant.
uint64_t Fingerprint(const Board& board) {
    std::map<int, uint64_t> colours;
    uint64_t fingerprint = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::map<int, uint64_t> sharper;
        for (const Tube& tube : board) {
            uint64_t description = Mix(0, tube.size());
            for (const int colour : tube) description = Mix(description, colours[colour]);
            for (size_t slot = 0; slot < tube.size(); ++slot) sharper[tube[slot]] += Mix(description, slot);
            fingerprint += description;
        }
        colours = std::move(sharper);
    }
    return fingerprint;
}

}  // namespace Brannoc::Rules
