#pragma once

#include <limits>
#include <vector>

#include "engine/physics/colliders.h"

/// Queries of the enabled colliders, as they stand at the call. A mask has a bit for each node layer.
namespace Engine::Physics {

inline constexpr int kAllLayers = -1;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct RayHit {
    Ref<Collider> collider;
    float distance = 0;
    Vec3 point{0};
};

/// Front to back, by the z of their nodes; level ones in the order in which they were enabled.
std::vector<Ref<Collider2D>> OverlapPoint(Vec2 worldPoint, int mask = kAllLayers);

/// Nearest first.
std::vector<RayHit> RayCast(const Ray& ray, int mask = kAllLayers, float maxDistance = kUnlimited);

}  // namespace Engine::Physics
