/*
 * Runs physics queries and cuts their results to at most `take` entries, keeping the leading ones
 * in the order the query gave them.
 */
#include "foundation/scene/picking.h"

namespace Orvik::OrvikExtensions {

namespace {

template <class Hit>
std::vector<Hit> AtMost(int take, std::vector<Hit> hits) {
    // The clamp means the list can only get shorter; a negative `take` gives an empty one.
    hits.resize(Clamp(take, 0, Count(hits)));
    return hits;
}

}  // namespace

std::vector<Physics::RayHit> Picking::Hits(const Ray& ray, int mask, int take, float maxDistance) {
    return AtMost(take, Physics::RayCast(ray, mask, maxDistance));
}

std::vector<Ref<Collider2D>> RayCastNonAlloc(Vec3 position, int take) {
    return AtMost(take, Physics::OverlapPoint(Vec2(position)));
}

std::vector<Physics::RayHit> RayCast3DNonAlloc(Vec3 position, int take) {
    // The ray runs from the position towards positive z.
    return Picking::Hits({position, {0, 0, 1}}, Physics::kAllLayers, take);
}

}  // namespace Orvik::OrvikExtensions
