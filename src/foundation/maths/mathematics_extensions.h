#pragma once

#include "foundation/prelude.h"

/// Geometry in the xy plane: distances here ignore z. Angles are in degrees.
namespace Orvik::MathematicsExtensions {

inline float Magnitude2(Vec2 thisVector2) { return glm::length(thisVector2); }
inline float Magnitude2(Vec3 thisVector2) { return Magnitude2(Vec2(thisVector2)); }
inline float Magnitude2(Vec2 from, Vec2 to) { return Magnitude2(to - from); }
inline float Magnitude2(Vec3 from, Vec3 to) { return Magnitude2(to - from); }
/// The length of a polyline.
float Magnitude2(std::span<const Vec3> points);

/// Tells `action` each point, the distance up to it and that as a share of the whole length, which it returns.
float GetInterval(std::span<const Vec3> points, const std::function<void(Vec3, float, float)>& action);

/// z follows in proportion to the step in the plane.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
/// When the step would leave more than `minPosition` to go, it moves by that excess instead.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta, float minPosition);

/// A cubic Bezier curve, held at its ends.
Vec3 GetBezierPosition(float t, Vec3 point1, Vec3 followingControl1, Vec3 preceedControl2, Vec3 point2);
/// The Hermite segment between two keys, at a `t` of 0 to 1 or beyond.
float Evaluate(float t, const Curve::Key& keyframe0, const Curve::Key& keyframe1);
/// Rises to 1 at 0.5 and is back at 0 from 1 on.
inline float GetPingPong(float t) { return t <= 0.5f ? 2 * t : std::max(1 - (t - 0.5f) * 2, 0.0f); }

/// Shot `i` of a volley that is spread over `angle`, centred on 0; an angle of about 0 means the full circle.
float GetProjectileAngle(int i, float angle, int nShots);

/// The turn about z that points +x along `forward`.
Quat LookAt2D(Vec2 forward);
/// The part about z of the rotation that looks from one point to the other.
Quat GetQuaternion(Vec3 from, Vec3 to, Vec3 upward = {0, 0, 1});

/// The first of the nearest; `root` when there are none.
Vec2 GetNearestPosition(Vec2 root, std::span<const Vec2> positions);

/// The position of the first nearest component; raises `std::out_of_range` when there are none.
template <class T>
Vec3 GetNearestPosition(Vec3 root, const std::vector<Ref<T>>& enemyPositions) {
    Vec3 nearest = enemyPositions.at(0)->GetNode().Position();
    for (const Ref<T>& item : enemyPositions) {
        const Vec3 position = item->GetNode().Position();
        if (Magnitude2(root, position) < Magnitude2(root, nearest)) nearest = position;
    }
    return nearest;
}

}  // namespace Orvik::MathematicsExtensions
