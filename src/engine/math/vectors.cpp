/*
 * Builds rotations, takes them apart and intersects rectangles. `FromEuler` applies z first, then
 * x, then y, and `ToEuler` relies on that same order to read the angles from the matrix.
 */
#include "engine/math/vectors.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/register.h"

namespace Engine {

ENGINE_REGISTER(Rect);

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // `m[2]` is the turned z axis, whose y is -sin(x). Rounding can push it past 1, where `asin`
    // gives NaN.
    const float sinX = Clamp(-m[2][1], -1, 1);
    // Looking straight up or down, the turns about y and z are one and the same.
    const bool locked = std::abs(sinX) > 0.999999f;
    const Vec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                       locked ? 0 : std::atan2(m[0][1], m[1][1]));
    Vec3 degrees = radians * kRadToDeg;
    for (int axis = 0; axis < 3; ++axis) {
        // `Wrap` can return 360 itself for a tiny negative angle, so values that close become 0.
        const float angle = Wrap(degrees[axis], 360);
        degrees[axis] = angle > 359.9999f ? 0 : angle;
    }
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(degrees * kDegToRad, Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` is parallel to `up`, so another x axis is derived, from world x unless z nearly
    // lies along it.
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(Vec3(1, 0, 0) - z * z.x) : Normalized(glm::cross(Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

// The conjugate is the inverse only for a rotation of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 corner = glm::max(min, other.min);
    return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
}

}  // namespace Engine
