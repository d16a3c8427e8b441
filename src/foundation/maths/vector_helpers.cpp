/*
 * Computes averages, lengths, curve points and facing angles from the arguments alone; both
 * rotation functions get their angle from ToEuler and turn it into a quaternion.
 */
#include "foundation/maths/vector_helpers.h"

#include <numeric>

namespace Orvik::MyVectorExtensions {

namespace {

template <class Vector>
float PolylineLength(std::span<const Vector> points) {
    float length = 0;
    for (int i = 1; i < Count(points); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

// Negating both components adds the half turn: (0, 1) gives atan2(-1, 0), which is -90 degrees.
Vec3 Angle(Vec2 vec1) { return {0, 0, std::atan2(-vec1.y, -vec1.x) * kRadToDeg}; }

Vec3 CenterOfVectors(std::span<const Vec3> vectors) {
    if (vectors.empty()) return Vec3(0);
    return std::accumulate(vectors.begin(), vectors.end(), Vec3(0)) / static_cast<float>(vectors.size());
}

float GetLength(std::span<const Vec2> list) { return PolylineLength(list); }

float GetLength(std::span<const Vec3> path) { return PolylineLength(path); }

}  // namespace Orvik::MyVectorExtensions

namespace Orvik::OrvikExtensions {

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 GetAroundPos(float radius, int i, int total) {
    // With a total of 4, i = 1 gives a quarter turn and the point (0, 0, radius), so the points
    // run from +x towards +z.
    const float angle = SafeDivide(2 * kPi * i, total);
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

Vec3 CenterOfVectorsMaxSize(std::span<const Vec3> vectors) {
    // Starting both corners at zero keeps the origin in the box: the single point (4, 2, 0) gives
    // (2, 1, 0).
    Vec3 low(0);
    Vec3 high(0);
    for (const Vec3& vector : vectors) {
        low = glm::min(low, vector);
        high = glm::max(high, vector);
    }
    return (low + high) * 0.5f;
}

Vec3 ToEuler(Vec2 vector, float addDegree) {
    // Correctly rounded; `kRadToDeg`, a quotient of floats, is one unit in the last place lower.
    constexpr float kDegreesPerRadian = 57.29578f;
    return {0, 0, std::atan2(vector.y, vector.x) * kDegreesPerRadian + addDegree};
}

Quat GetRotateQuaternion(Vec3 current, Vec3 target, float addDegree) {
    return FromEuler(ToEuler(target - current, addDegree));
}

Quat GetRotateQuaternionY(Vec3 current, Vec3 target, float addDegree) {
    const Vec3 way = target - current;
    // Passing z first measures the angle from +z towards +x, so a target along +x gives 90.
    // ToEuler returns it in z, and it moves to y here.
    return FromEuler({0, ToEuler(Vec2(way.z, way.x), addDegree).z, 0});
}

}  // namespace Orvik::OrvikExtensions
