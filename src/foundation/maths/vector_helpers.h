#pragma once

#include "foundation/records/int_records.h"
#include "foundation/records/value_records.h"

/// Small pure functions on vectors, colours and rows of items. Angles are in degrees.

namespace Orvik::MyVectorExtensions {

/// The Euler angles of the turn about z that points against the vector.
Vec3 Angle(Vec2 vec1);
inline Vec3 Angle(Vec3 vector) { return Angle(Vec2(vector)); }

/// The mean; the zero vector when there are none.
Vec3 CenterOfVectors(std::span<const Vec3> vectors);

/// The length of a polyline.
float GetLength(std::span<const Vec2> list);
float GetLength(std::span<const Vec3> path);
inline float GetLength2(std::span<const Vec2> list) { return GetLength(list); }

inline Vec3 ToXz(Vec2 vectors) { return {vectors.x, 0, vectors.y}; }
inline Vec3 ToXz(Vec3 vectors) { return ToXz(Vec2(vectors)); }
inline Vec3 FlipX(Vec3 vec) { return {-vec.x, vec.y, vec.z}; }
inline Vec3 FlipY(Vec3 vec) { return {vec.x, -vec.y, vec.z}; }
inline Vec3 FlipZ(Vec3 vec) { return {vec.x, vec.y, -vec.z}; }
inline Vec3 FlipXy(Vec3 vec) { return {-vec.x, -vec.y, vec.z}; }

}  // namespace Orvik::MyVectorExtensions

namespace Orvik::OrvikExtensions {

// Curves, which go on beyond 0 and 1

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// From `s` past the control point `p` to `e`.
template <class Vector>
Vector Bezier2(Vector s, Vector p, Vector e, float t) {
    const float u = 1 - t;
    return u * u * s + 2 * u * t * p + t * t * e;
}

/// One of `total` points spaced evenly on a horizontal circle, starting on +x.
Vec3 GetAroundPos(float radius, int i, int total);

// Centres

using MyVectorExtensions::CenterOfVectors;
/// The centre of the smallest box that holds the points and the origin.
Vec3 CenterOfVectorsMaxSize(std::span<const Vec3> vectors);

// Facing

/// The Euler angles of the turn about z that points along the vector.
Vec3 ToEuler(Vec2 vector, float addDegree = 0);
inline Vec3 ToEuler(Vec3 vector, float addDegree = 0) { return ToEuler(Vec2(vector), addDegree); }
/// About z, for a sprite.
Quat GetRotateQuaternion(Vec3 current, Vec3 target, float addDegree = 0);
/// About y, for something that stands on the ground plane.
Quat GetRotateQuaternionY(Vec3 current, Vec3 target, float addDegree = 0);

// Components

inline Vec2 CopyXZ(Vec3 v) { return {v.x, v.z}; }
inline Vec2 FlipY(Vec2 v) { return {v.x, -v.y}; }
inline Vec2 CreateVec2(float value) { return Vec2(value); }
inline Vec3 CreateVec3(float value) { return Vec3(value); }
inline Vec3 ChangeX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 ChangeY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 ChangeZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 RemoveY(Vec3 v, float y = 0) { return ChangeY(v, y); }
inline Vec3 RemoveZ(Vec3 v, float z = 0) { return ChangeZ(v, z); }
inline Vec3 RemoveXZ(Vec3 v, float x = 0, float z = 0) { return {x, v.y, z}; }

inline float Value0(Vec3 v) { return v.x; }
inline float Value1(Vec3 v) { return v.y; }
inline float Value2(Vec3 v) { return v.z; }

/// These all truncate, unlike the record's own constructor from a vector.
inline int Int0(Vec3 v) { return Engine::ToInt(v.x); }
inline int Int1(Vec3 v) { return Engine::ToInt(v.y); }
inline int Int2(Vec3 v) { return Engine::ToInt(v.z); }
inline Orvik::IntIntFloat IntIntFloat(Vec3 v) { return {Int0(v), Int1(v), v.z}; }
inline Orvik::IntFloatFloat IntFloatFloat(Vec3 v) { return {Int0(v), v.y, v.z}; }

/// From `range.x` to `range.y`.
inline float Lerp(Vec2 range, float f) { return Engine::Lerp(range.x, range.y, f); }

// The engine's functions of these names would otherwise be hidden inside this namespace.
using Engine::Lerp;
using Engine::ToEuler;

// Colours

inline Color Fade(Color color, float alpha) { return color.WithAlpha(alpha); }
/// Darkened, and always opaque.
inline Color GrayLevel(Color color, float graylevel) { return (color * graylevel).WithAlpha(1); }

// Items of one size in a row that is centred on 0

inline float GetPosFromCenter(int index, int total, float size) { return (index - (total - 1) * 0.5f) * size; }
inline float GetArrangePos(int total, int i, float gap) { return GetPosFromCenter(i, total, gap); }
/// Where the first of `n` lies.
inline float GetCentered(int n, float size) { return GetPosFromCenter(0, std::max(n, 1), size); }

}  // namespace Orvik::OrvikExtensions
