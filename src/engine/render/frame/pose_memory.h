#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vectors.h"

namespace Engine {

/// Tells shapes at rest from moving ones, without knowing whose they are: a pose that was also drawn in the last frame
/// is at rest. Those are worth a raster of exactly their size, set on whole pixels; moving ones glide and make do.
class PoseMemory {
public:
    /// With `allAtRest`, every pose of the frame counts as at rest.
    void BeginFrame(bool allAtRest);
    /// Notes a pose, and says whether it is at rest.
    bool Visit(Vec4 pose);

private:
    /// A set of hashes, where 0 is a free slot. It forgets what does not fit.
    using Table = std::array<std::uint32_t, 4096>;

    static std::uint32_t& SlotFor(Table& table, std::uint32_t hash);

    std::array<Table, 2> tables_{};
    int current_ = 0;
    bool allAtRest_ = false;
};

}  // namespace Engine
