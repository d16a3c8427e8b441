/*
 * Computes facings and limited turns, picks the nearest position in a cone and draws random
 * values. Planar angles come from `GetRotateEulerZ`, and both `RotateTo` and the cone test shift
 * them so that +y is the front. `RotateTo` works out the full facing first and lets `GetRotateTo`
 * limit the step.
 */
#include "foundation/maths/rotate_extensions.h"

#include <glm/ext/quaternion_common.hpp>

namespace Orvik::RotateExtensions {

namespace {

constexpr float kIsoAngle = 45;
/// Added to a direction's angle, it points +y that way instead of +x.
constexpr float kFaceWithY = -90;
// Compared with the cosine of half the angle, so rotations within about 0.16 degrees count as
// equal.
constexpr float kSameRotation = 1 - 1e-6f;
constexpr int kRoundingSteps = 1000;
/// Correctly rounded, unlike `kRadToDeg`, which is one unit in the last place lower.
constexpr float kDegreesPerRadian = 57.29578f;
/// Positions as far away as this or farther are never the nearest.
constexpr float kOutOfReach = 2147483648.0f;

float RandomSign() { return Random::Range(0, 2) == 1 ? 1 : -1; }

}  // namespace

Vec3 ToIso(Vec3 input) { return FromEuler({0, kIsoAngle, 0}) * input; }

bool IsFrontOf(const Ref<Node>& transform, Vec3 pos, Vec3 forward) {
    // Strictly positive, so a position exactly beside the node, or at its origin, is not in front.
    return glm::dot(forward, transform->InverseTransformPoint(pos)) > 0;
}

Vec3 RotatePointByVector(Vec3 /*toRotate*/, Vec3 directionFrom, Vec3 directionTo) {
    // `LookRotation` turns +z onto the difference, so rotating the unit z axis gives that
    // direction.
    return GetRotate(directionFrom, directionTo) * Vec3(0, 0, 1);
}

float GetRotateEulerZ(Vec3 relativeVector, float addDegree) {
    return OrvikExtensions::ToEuler(relativeVector, addDegree).z;
}

float GetRotateEulerZ(Vec3 current, Vec3 target, float addDegree) {
    return GetRotateEulerZ(target - current, addDegree);
}

Quat GetRotateQuaternionY(Vec3 current, Vec3 target, float addDegree) {
    return FromEuler({0, GetRotateEulerZ(current, target, addDegree), 0});
}

Vec2 RotateVector2(Vec2 vec, float angle) {
    // Only the angle of `vec` is used: (5, 0) turned by 90 gives about (0, 1). A zero vector
    // counts as pointing along +x.
    const float radians = angle * kDegToRad + std::atan2(vec.y, vec.x);
    return {std::cos(radians), std::sin(radians)};
}

float GetDistanceRotateEulerZ(Vec3 current, Vec3 target, float currentZ, float /*addDegree*/) {
    // A target along +x has the shifted angle -90, so a `currentZ` of -90 gives 0. The difference
    // wraps, so 350 and 10 are 20 apart.
    return std::abs(DeltaAngle(currentZ, GetRotateEulerZ(current, target, kFaceWithY)));
}

float GetDistanceZ(Quat quaternion1, Quat quaternion2) {
    return std::abs(DeltaAngle(0, ToEuler(quaternion2 * quaternion1).z));
}

Quat GetRotateTo(Quat current, Quat target, float maxDeltaDegree) {
    const Quat goal(target.w, 0, 0, target.z);
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way round.
    const float cosine = std::abs(glm::dot(current, goal));
    // Also keeps a cosine that rounding has pushed above 1 away from `acos`, which would return
    // NaN.
    if (cosine > kSameRotation) return goal;
    // The dot product gives the cosine of half the angle, hence the 2.
    const float angle = std::acos(cosine) * 2 * kDegreesPerRadian;
    // At 90 degrees apart, a limit of 30 goes a third of the way; a limit of 90 or more lands on
    // the goal.
    return maxDeltaDegree >= angle ? goal : glm::slerp(current, goal, maxDeltaDegree / angle);
}

void RotateTo(const Ref<Node>& rotateTransform, Vec3 targetPosition, float maxDegree, Vec3 /*upward*/) {
    const Quat facing = GetRotateQuaternion(rotateTransform->Position(), targetPosition, kFaceWithY);
    rotateTransform->SetRotation(GetRotateTo(rotateTransform->Rotation(), facing, maxDegree));
}

int NearestInCone(Vec2 root, std::span<const Vec3> positions, Quat current, float limitAngle) {
    const float currentZ = ToEuler(current).z;
    const bool limited = limitAngle > 0 && limitAngle < 360;
    float best = kOutOfReach;
    int nearest = -1;
    for (int i = 0; i < Count(positions); ++i) {
        // Half the cone lies on each side: a `limitAngle` of 90 accepts less than 45 degrees
        // either way, and exactly 45 is out.
        if (limited && GetDistanceRotateEulerZ({root, 0}, positions[i], currentZ) >= limitAngle / 2) continue;
        if (const float distance = glm::distance(root, Vec2(positions[i])); distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

int RandomToInt(float n) {
    // For 2.3 the fraction scales to about 300, so roughly 3 draws in 10 give 3. A whole number
    // has no fraction and stays as it is. For -1.25 the fraction above the floor is 0.75, so -1 is
    // the likelier result.
    const bool up = (n - std::floor(n)) * kRoundingSteps > Random::Range(0, kRoundingSteps);
    return up ? CeilToInt(n) : FloorToInt(n);
}

// A braced list is evaluated from left to right, which fixes the order of the draws.

Vec2 GetRandomRangeVector2(float range) { return {Random::Range(-range, range), Random::Range(-range, range)}; }

Vec2 GetRandomRangeVector2(float range1, float range2) {
    // Drawn in a statement of its own because the operands of `*` have no fixed order; this puts
    // both signs before both sizes.
    const Vec2 signs{RandomSign(), RandomSign()};
    return signs * Vec2{Random::Range(range1, range2), Random::Range(range1, range2)};
}

}  // namespace Orvik::RotateExtensions
