/*
 * Enters colliders into the `PhysicsWorld` while they are enabled and gives their shapes to the
 * queries. Flat colliders take the world point into their node's space and test it there. Volumes
 * go the other way and build a `Solid` in world space at each call, so a moved node needs no
 * update.
 */
#include "engine/physics/colliders.h"

#include "engine/object/per_run.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/register.h"

namespace Engine {

ENGINE_REGISTER(Collider2D, BoxCollider2D, CircleCollider2D, Collider, BoxCollider, SphereCollider);

namespace {

/// A node that is scaled to nothing covers nothing, although every point maps to its origin.
std::optional<Vec2> InPlaneOf(const Node& node, Vec2 worldPoint) {
    const Vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    // The point borrows the node's own z, as a flat test has no depth of its own.
    return Vec2(node.InverseTransformPoint(Vec3(worldPoint, node.Position().z)));
}

}  // namespace

void Collider2D::OnEnable() { PerRun<PhysicsWorld>().areas.Add(*this); }

void Collider2D::OnDisable() { PerRun<PhysicsWorld>().areas.Remove(*this); }

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
    const std::optional<Vec2> point = InPlaneOf(GetNode(), worldPoint);
    // Points on the edge count: a size of 1 reaches 0.5 to either side of `offset`.
    return point && glm::all(glm::lessThanEqual(glm::abs(*point - offset), size * 0.5f));
}

bool CircleCollider2D::Contains(Vec2 worldPoint) const {
    const std::optional<Vec2> point = InPlaneOf(GetNode(), worldPoint);
    return point && glm::distance(*point, offset) <= radius;
}

void Collider::OnEnable() { PerRun<PhysicsWorld>().volumes.Add(*this); }

void Collider::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

Solid BoxCollider::InWorld() const {
    const Node& node = GetNode();
    // `abs` keeps a mirrored node's box valid: size 2 under scale -3 gives a half size of 3.
    Solid box{.center = node.TransformPoint(center), .halfSize = glm::abs(size * node.WorldScale()) * 0.5f};
    const Quat rotation = node.Rotation();
    for (Vec3& axis : box.axes) axis = rotation * axis;
    return box;
}

Solid SphereCollider::InWorld() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // A radius of 0.5 under scale (1, -2, 3) becomes 1.5.
    return {.center = GetNode().TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace Engine
