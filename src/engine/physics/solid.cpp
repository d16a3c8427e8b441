/*
 * Does the geometry for rays and touching solids. Most tests first move into a solid's own axes,
 * where a turned box lies straight and its three axes can be handled one by one. `EntryOf` and
 * `Touches` pick the routine by whether `radius` is above zero.
 */
#include "engine/physics/solid.h"

#include <algorithm>

namespace Engine {

namespace {

Vec3 InAxesOf(const Solid& solid, Vec3 vector) {
    // Relies on the axes being unit length and at right angles, so that each dot product is a
    // coordinate.
    return {glm::dot(vector, solid.axes[0]), glm::dot(vector, solid.axes[1]), glm::dot(vector, solid.axes[2])};
}

std::optional<float> SphereEntry(Vec3 origin, Vec3 direction, float radius) {
    // Needs a unit direction. From (0, 0, -5) along +z at radius 1, the closest approach is at 5,
    // the half chord is 1 and the entry is at 4.
    const float closest = -glm::dot(origin, direction);
    const Vec3 miss = origin + direction * closest;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared < 0) return std::nullopt;
    return closest - std::sqrt(halfChordSquared);
}

std::optional<float> BoxEntry(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it either misses or leaves the
        // interval as it is.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float low = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float high = (halfSize[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box only while it is between the faces on all three axes, so the
        // latest entry and the earliest exit count. From x = -3 along +x with half size 1, this
        // axis gives 2 to 4.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

bool SphereTouches(const Solid& sphere, const Solid& other) {
    // How far the centre lies beyond the box on each axis, zero where it is within. For another
    // sphere `halfSize` is zero, leaving the whole distance between centres, and its radius is
    // added below.
    const Vec3 outside = glm::max(glm::abs(InAxesOf(other, sphere.center - other.center)) - other.halfSize, 0.0f);
    return glm::length(outside) <= sphere.radius + other.radius;
}

/// Two boxes are apart exactly when their shadows are on an axis of either, or on one across an axis of each.
bool BoxesTouch(const Solid& a, const Solid& b) {
    const auto apartAlong = [&](Vec3 axis) {
        axis = Normalized(axis);
        // Half the length of the box's shadow on the axis.
        const auto reach = [&](const Solid& box) { return glm::dot(glm::abs(InAxesOf(box, axis)), box.halfSize); };
        return std::abs(glm::dot(b.center - a.center, axis)) > reach(a) + reach(b);
    };
    if (std::ranges::any_of(a.axes, apartAlong) || std::ranges::any_of(b.axes, apartAlong)) return false;
    for (const Vec3& first : a.axes) {
        for (const Vec3& second : b.axes) {
            if (apartAlong(glm::cross(first, second))) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<float> Solid::EntryOf(const Ray& ray) const {
    const Vec3 origin = InAxesOf(*this, ray.origin - center);
    const Vec3 direction = InAxesOf(*this, Normalized(ray.direction));
    const auto entry = radius > 0 ? SphereEntry(origin, direction, radius) : BoxEntry(origin, direction, halfSize);
    // A negative entry means that the ray starts inside or that the solid is behind it; an empty
    // one also fails the comparison.
    return entry >= 0 ? entry : std::nullopt;
}

bool Solid::Touches(const Solid& other) const {
    if (radius > 0) return SphereTouches(*this, other);
    return other.radius > 0 ? SphereTouches(other, *this) : BoxesTouch(*this, other);
}

}  // namespace Engine
