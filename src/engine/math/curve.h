#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/describe.h"

namespace Engine {

/// A cubic Hermite curve through keys in order of time, held at its ends. The default is 3t² - 2t³.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        ENGINE_RECORD(Key, (time, value, inTangent, outTangent))
    };

    std::vector<Key> keys{{0, 0}, {1, 1}};

    /// The usual shapes from (0, 0) to (1, 1): "linear", "smooth", "in", "out" and "overshoot"; and "bump", which rises
    /// to 1 halfway and returns to 0.
    static Curve Parse(std::string_view name);
    static Curve Linear();

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    ENGINE_RECORD(Curve, (keys))
};

}  // namespace Engine
