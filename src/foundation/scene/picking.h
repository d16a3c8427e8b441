#pragma once

#include "engine/physics/physics.h"
#include "foundation/prelude.h"

namespace Orvik {

class HitView3D;

/// Picks a `T` on the node of a collider at a point or along a ray. Only one that passes `predicate` counts, if that is
/// given; only the nearest `take` hits are looked at; and the result is null when nothing qualifies.
namespace OrvikExtensions {

template <class T>
using PickFilter = std::function<bool(T&)>;

/// The hits themselves, nearest first. The 3-D ray goes along +z.
std::vector<Ref<Collider2D>> RayCastNonAlloc(Vec3 position, int take);
std::vector<Physics::RayHit> RayCast3DNonAlloc(Vec3 position, int take);

namespace Picking {
std::vector<Physics::RayHit> Hits(const Ray& ray, int mask, int take, float maxDistance = Physics::kUnlimited);

template <class T>
Ref<T> Qualified(Ref<T> candidate, const PickFilter<T>& predicate) {
    return candidate && (!predicate || predicate(*candidate)) ? candidate : nullptr;
}

template <class T>
Ref<T> First(const std::vector<Physics::RayHit>& hits, const PickFilter<T>& predicate) {
    for (const Physics::RayHit& hit : hits) {
        if (Ref<T> picked = Qualified(hit.collider->GetComponent<T>(), predicate)) return picked;
    }
    return nullptr;
}
}  // namespace Picking

template <class T>
Ref<T> RayCastNonAlloc(Vec3 position, const PickFilter<T>& predicate, int take) {
    for (const Ref<Collider2D>& collider : RayCastNonAlloc(position, take)) {
        if (Ref<T> picked = Picking::Qualified(collider->GetComponent<T>(), predicate)) return picked;
    }
    return nullptr;
}

/// Among all 2-D colliders at the point.
template <class T>
Ref<T> RayCast(Vec3 position, const PickFilter<T>& predicate = {}) {
    return RayCastNonAlloc<T>(position, predicate, std::numeric_limits<int>::max());
}

template <class T>
Ref<T> RayCast3DNonAlloc(Vec3 position, const PickFilter<T>& predicate, int take) {
    return Picking::First(RayCast3DNonAlloc(position, take), predicate);
}

template <class T>
Ref<T> RayCast3DNonAlloc(const Ray& ray, int mask, const PickFilter<T>& predicate, int take) {
    return Picking::First(Picking::Hits(ray, mask, take), predicate);
}

template <class T>
Ref<T> RayCast3DNonAlloc(const Ray& ray, const PickFilter<T>& predicate, int take) {
    return RayCast3DNonAlloc<T>(ray, Physics::kAllLayers, predicate, take);
}

/// The nearest, which is also the first because the engine sorts its hits.
template <class T>
Ref<T> RayCast3DNonAllocMin(const Ray& ray, int mask, const PickFilter<T>& predicate, int take) {
    return RayCast3DNonAlloc<T>(ray, mask, predicate, take);
}

/// A hit on a `HitView3D` also counts for its parent view.
template <class T, class HitView = HitView3D>
Ref<T> RayCast3DNonAllocMinHitView3D(const Ray& ray, int mask, const PickFilter<T>& predicate, int take) {
    for (const Physics::RayHit& hit : Picking::Hits(ray, mask, take)) {
        if (Ref<T> picked = Picking::Qualified(hit.collider->GetComponent<T>(), predicate)) return picked;
        const Ref<HitView> view = hit.collider->GetComponent<HitView>();
        if (!view) continue;
        if (Ref<T> picked = Picking::Qualified(view->ParentView().template As<T>(), predicate)) return picked;
    }
    return nullptr;
}

/// Looks only at the nearest hit within 100 units, so anything in front hides what is behind it.
template <class T>
Ref<T> RayCast3DFirstHit(const Ray& ray, const PickFilter<T>& predicate = {}, int /*take*/ = 1) {
    constexpr float kReach = 100;
    return Picking::First(Picking::Hits(ray, Physics::kAllLayers, 1, kReach), predicate);
}

}  // namespace OrvikExtensions

}  // namespace Orvik
