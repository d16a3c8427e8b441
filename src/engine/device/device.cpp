/*
 * Finds the current world's device and turns a pacing request into seconds per frame.
 */
#include "engine/device/device.h"

#include "engine/object/errors.h"
#include "engine/object/world.h"

namespace Engine {

Device& Device::Current() { return Require(World::Current().Options().device, "this world has no device"); }

float FramePacing::FrameSeconds(int refreshRate) const {
    const auto refresh = static_cast<float>(std::max(refreshRate, 1));
    // A count of 2 at 60 Hz gives 2 / 60, about 0.033 s.
    if (vSyncCount > 0) return static_cast<float>(vSyncCount) / refresh;
    return 1 / (targetFrameRate > 0 ? std::min(static_cast<float>(targetFrameRate), refresh) : refresh);
}

}  // namespace Engine
