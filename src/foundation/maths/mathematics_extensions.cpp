/*
 * Measures paths and steps along them, evaluates curves, and works out angles and nearest points.
 * Lengths come from the planar `Magnitude2` overloads, so z does not count towards them, although
 * the moving functions still carry z along. The functions keep no state between calls.
 */
#include "foundation/maths/mathematics_extensions.h"

#include "foundation/maths/vector_helpers.h"

namespace Orvik::MathematicsExtensions {

namespace {

constexpr float kArrivalDistance = 0.001f;
constexpr float kNoSpread = 0.1f;
/// Positions as far away as this or farther are never the nearest.
constexpr float kOutOfReach = 2147483648.0f;

}  // namespace

float Magnitude2(std::span<const Vec3> points) {
    float length = 0;
    // Starts at the second point, so an empty path or a single point has length 0.
    for (int i = 1; i < Count(points); ++i) length += Magnitude2(points[i - 1], points[i]);
    return length;
}

float GetInterval(std::span<const Vec3> points, const std::function<void(Vec3, float, float)>& action) {
    // The total is needed before the first share can be reported, hence a separate pass. For (0,
    // 0), (3, 0), (3, 1) the shares are 0, 0.75 and 1.
    const float length = Magnitude2(points);
    float walked = 0;
    for (int i = 0; i < Count(points); ++i) {
        if (i > 0) walked += Magnitude2(points[i - 1], points[i]);
        action(points[i], walked, SafeDivide(walked, length));
    }
    return length;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    // Nothing exceeds an infinite `minPosition`, so this is always the plain step.
    return MoveTowards(current, target, maxDistanceDelta, std::numeric_limits<float>::infinity());
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta, float minPosition) {
    const float distance = Magnitude2(current, target);
    // Returns the target itself, z included, so there is no overshoot. It also keeps a distance of
    // 0 out of the division below.
    if (maxDistanceDelta >= distance || distance <= kArrivalDistance) return target;
    const Vec3 direction = (target - current) / distance;
    const Vec3 stepped = current + direction * maxDistanceDelta;
    const float left = Magnitude2(stepped, target);
    // With 10 to go, a step of 2 and a `minPosition` of 5, the step would leave 8, so the move is
    // 8 - 5 = 3.
    return left > minPosition ? current + direction * (left - minPosition) : stepped;
}

Vec3 GetBezierPosition(float t, Vec3 point1, Vec3 followingControl1, Vec3 preceedControl2, Vec3 point2) {
    return OrvikExtensions::CalculateCubicBezierPoint(Clamp01(t), point1, followingControl1, preceedControl2, point2);
}

float Evaluate(float t, const Curve::Key& keyframe0, const Curve::Key& keyframe1) {
    // Tangents are slopes per unit of time, so the span rescales them to `t`. At 0 only the first
    // key's value has weight, at 1 only the second's.
    const float span = keyframe1.time - keyframe0.time;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * keyframe0.value + (t3 - 2 * t2 + t) * span * keyframe0.outTangent +
           (3 * t2 - 2 * t3) * keyframe1.value + (t3 - t2) * span * keyframe1.inTangent;
}

float GetProjectileAngle(int i, float angle, int nShots) {
    // Dividing by the number of shots keeps the last off the first: 4 shots give 0, 90, 180 and
    // 270.
    if (std::abs(angle) <= kNoSpread) return SafeDivide(i * 360.0f, nShots);
    // A spread has one gap fewer than shots, so 3 shots over 60 degrees lie 30 apart. A single
    // shot has no gap and would divide by 0.
    return nShots < 2 ? 0 : OrvikExtensions::GetPosFromCenter(i, nShots, angle / (nShots - 1));
}

Quat LookAt2D(Vec2 forward) { return FromEuler(OrvikExtensions::ToEuler(forward)); }

Quat GetQuaternion(Vec3 from, Vec3 to, Vec3 upward) {
    const Quat look = LookRotation(to - from, upward);
    // Keeping only w and z and normalising again leaves the turn about z.
    return FromEuler(ToEuler(glm::normalize(Quat(look.w, 0, 0, look.z))));
}

Vec2 GetNearestPosition(Vec2 root, std::span<const Vec2> positions) {
    Vec2 nearest = root;
    float best = kOutOfReach;
    for (const Vec2& position : positions) {
        if (const float distance = Magnitude2(root, position); distance < best) {
            best = distance;
            nearest = position;
        }
    }
    return nearest;
}

}  // namespace Orvik::MathematicsExtensions
