/*
 * Answers point and ray queries by walking the enabled colliders, dropping those outside the mask,
 * and inserting each match at its sorted place. Nothing is kept between calls.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/object/per_run.h"
#include "engine/physics/physics_world.h"

namespace Engine::Physics {

namespace {

// `& 31` keeps the shift within an `int`, so layer 33 tests bit 1. A mask of -1 stays all ones
// when shifted and matches every layer.
bool IsInMask(const Component& collider, int mask) { return (mask >> (collider.GetNode().layer & 31)) & 1; }

/// Goes after those with an equal key.
template <class T, class Key>
void InsertInOrder(std::vector<T>& sorted, T item, Key key) {
    // The walk goes in joining order, so placing equals after one another keeps that order among
    // them.
    const auto place = std::ranges::upper_bound(sorted, std::invoke(key, item), {}, key);
    sorted.insert(place, std::move(item));
}

}  // namespace

std::vector<Ref<Collider2D>> OverlapPoint(Vec2 worldPoint, int mask) {
    const auto depth = [](const Ref<Collider2D>& area) { return area->GetNode().Position().z; };
    std::vector<Ref<Collider2D>> found;
    PerRun<PhysicsWorld>().areas.ForEach([&](Collider2D& area) {
        if (IsInMask(area, mask) && area.Contains(worldPoint)) InsertInOrder(found, Ref(&area), depth);
    });
    return found;
}

std::vector<RayHit> RayCast(const Ray& ray, int mask, float maxDistance) {
    std::vector<RayHit> hits;
    const Vec3 direction = Normalized(ray.direction);
    // A ray without a direction hits nothing.
    if (direction == Vec3(0)) return hits;

    PerRun<PhysicsWorld>().volumes.ForEach([&](Collider& volume) {
        if (!IsInMask(volume, mask)) return;
        const std::optional<float> distance = volume.InWorld().EntryOf(ray);
        if (!distance || *distance > maxDistance) return;
        // The distance is measured along the unit direction, so a ray direction of (0, 0, 10) and
        // a distance of 4 put the point 4 units away, not 40.
        InsertInOrder(hits, RayHit{volume, *distance, ray.origin + direction * *distance}, &RayHit::distance);
    });
    return hits;
}

}  // namespace Engine::Physics
