#pragma once

#include "engine/tween/ease.h"
#include "foundation/prelude.h"

namespace Orvik {

/// An optional scale or rotation tween.
struct AnimationData {
    bool active = false;
    float x = 0;
    float y = 0;
    float z = 0;
    float time = 0;
    Ease ease = Ease::Unset;

    Vec3 Vec() const { return {x, y, z}; }

    ENGINE_RECORD(AnimationData, (active, x, y, z, time, ease))
};

}  // namespace Orvik
