/*
 * Remembers the hashes of this frame's poses and looks each up among those of the last frame.
 */
#include "engine/render/frame/pose_memory.h"

#include <bit>

namespace Engine {

void PoseMemory::BeginFrame(bool allAtRest) {
    allAtRest_ = allAtRest;
    // Last frame's table becomes the one to compare with; the older one is emptied for reuse.
    current_ = 1 - current_;
    tables_[current_].fill(0);
}

bool PoseMemory::Visit(Vec4 pose) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t mixed = 0;
    for (int i = 0; i < 4; ++i) mixed = (std::rotl(mixed, 29) ^ std::bit_cast<std::uint32_t>(pose[i])) * kGoldenRatio;
    // 0 marks a free slot.
    const std::uint32_t hash = std::max(static_cast<std::uint32_t>(mixed >> 32), 1u);

    SlotFor(tables_[current_], hash) = hash;
    return allAtRest_ || SlotFor(tables_[1 - current_], hash) == hash;
}

std::uint32_t& PoseMemory::SlotFor(Table& table, std::uint32_t hash) {
    constexpr std::uint32_t kProbes = 16;
    for (std::uint32_t probe = 0;; ++probe) {
        std::uint32_t& slot = table[(hash + probe) % table.size()];
        // After 16 steps a foreign slot is overwritten, or read as a mismatch.
        if (slot == 0 || slot == hash || probe == kProbes) return slot;
    }
}

}  // namespace Engine
