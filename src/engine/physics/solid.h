#pragma once

#include <array>
#include <optional>

#include "engine/math/vectors.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    /// Of any length.
    Vec3 direction{0, 0, 1};
};

/// A turned box or a sphere in the world. A sphere has a radius and no size; a box has a size and no radius.
struct Solid {
    Vec3 center{0};
    std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 halfSize{0};
    float radius = 0;

    /// How far along the ray it enters. Nothing for a ray that misses or starts inside.
    std::optional<float> EntryOf(const Ray& ray) const;
    bool Touches(const Solid& other) const;
};

}  // namespace Engine
