#pragma once

#include "foundation/collections/weighted_picks.h"
#include "foundation/maths/vector_helpers.h"

/// Facing and turning. Angles are in degrees.
namespace Orvik::RotateExtensions {

// The isometric view, which is turned 45 degrees about the vertical axis

Vec3 ToIso(Vec3 input);
inline Quat GetRotationIso(Vec3 vec) { return LookRotation(ToIso(vec)); }
inline Quat GetRotationIsoFromXy(Vec3 vec) { return GetRotationIso(MyVectorExtensions::ToXz(vec)); }
inline Quat GetRotationIsoFromVec2Input(Vec2 vec) { return GetRotationIso(MyVectorExtensions::ToXz(vec)); }

// Facing in space

/// `forward` is in the node's own space.
bool IsFrontOf(const Ref<Node>& transform, Vec3 pos, Vec3 forward = {0, 0, 1});
inline Quat GetRotate(Vec3 vector) { return LookRotation(Normalized(vector)); }
inline Quat GetRotate(Vec3 directionFrom, Vec3 directionTo) { return GetRotate(directionTo - directionFrom); }
/// The unit direction between the two points; the first argument takes no part.
Vec3 RotatePointByVector(Vec3 toRotate, Vec3 directionFrom, Vec3 directionTo);
inline Quat MirrorOnXAxis(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

// Facing in the xy plane

float GetRotateEulerZ(Vec3 relativeVector, float addDegree = 0);
float GetRotateEulerZ(Vec3 current, Vec3 target, float addDegree = 0);
using OrvikExtensions::GetRotateQuaternion;
/// The angle in the xy plane, applied about y.
Quat GetRotateQuaternionY(Vec3 current, Vec3 target, float addDegree = 0);
/// A unit vector, whatever the length of `vec`.
Vec2 RotateVector2(Vec2 vec, float angle);

/// How far, from 0 to 180, something at the angle `currentZ` must turn for its +y to face the target.
float GetDistanceRotateEulerZ(Vec3 current, Vec3 target, float currentZ, float addDegree = 0);
/// How far, from 0 to 180, the two rotations together turn about z.
float GetDistanceZ(Quat quaternion1, Quat quaternion2);

/// A step towards the part of `target` about z.
Quat GetRotateTo(Quat current, Quat target, float maxDeltaDegree);
/// Turns the node's +y a step towards the position.
void RotateTo(const Ref<Node>& rotateTransform, Vec3 targetPosition, float maxDegree, Vec3 upward = {0, 0, 1});

/// The index of the first nearest position inside a cone of `limitAngle` round the +y of `current`, or -1. An angle
/// that is not between 0 and 360 takes every direction.
int NearestInCone(Vec2 root, std::span<const Vec3> positions, Quat current, float limitAngle);

/// Finds the nearest component in the cone. Without one, `found` is null and `nearestPosition` is `root`.
template <class T>
void GetNearestPositions2(Vec2 root, const std::vector<Ref<T>>& positions, Quat current, Ref<T>& found,
                          Vec2& nearestPosition, Quat& quaternion, float limitAngle, float addDegree) {
    std::vector<Vec3> places;
    for (const Ref<T>& item : positions) places.push_back(item->GetNode().Position());
    const int nearest = NearestInCone(root, places, current, limitAngle);
    found = nearest < 0 ? nullptr : positions[nearest];
    nearestPosition = nearest < 0 ? root : Vec2(places[nearest]);
    quaternion = GetRotateQuaternion({root, 0}, {nearestPosition, 0}, addDegree);
}

/// `current` when nothing is in the cone.
template <class T>
Quat GetQuaternionToNearest(Vec2 root, const std::vector<Ref<T>>& positions, Quat current, float limitAngle,
                            float addDegree) {
    Ref<T> found;
    Vec2 position;
    Quat facing;
    GetNearestPositions2(root, positions, current, found, position, facing, limitAngle, addDegree);
    return found ? facing : current;
}

// Random values

/// Rounds up with the chance of the fraction.
int RandomToInt(float n);
/// Each component is within `range` of 0.
Vec2 GetRandomRangeVector2(float range);
/// Each component has a random sign and a size between the two.
Vec2 GetRandomRangeVector2(float range1, float range2);

}  // namespace Orvik::RotateExtensions
