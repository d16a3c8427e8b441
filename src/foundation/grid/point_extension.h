#pragma once

#include "foundation/grid/point_direction_move.h"
#include "foundation/grid/point_parameter.h"
#include "foundation/grid/point_variants.h"

/// Sides of cells, quarter turns, running indexes and conversions into the cell records.
namespace Orvik::PointExtension {

// Sides

/// The number of sides in each set of them.
inline constexpr std::array CountBitMask{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
extern const std::array<PointDirectionBase, 9> PointDirectionBaseConvert;
extern const std::array<PointDirectionBase, 4> ReversePointDirectionBase;

PointDirectionBase ToBaseDirection(PointDirection point);
PointDirectionBase Reverse(PointDirectionBase point);
/// The opposite side or corner. A set of three sides raises `std::out_of_range`.
PointDirection Reverse(PointDirection point);
bool IsOpposite(PointDirection point, PointDirection point2);
bool IsSameLine(PointDirection point, PointDirection point2);
/// The side or corner that a unit offset points to.
PointDirection ToPointDirection(Point thisPoint);
/// Nothing unless `direction` is a single side.
std::optional<Point> PointInDirection(Point point, PointDirection direction);

// Bits. Indexes are taken modulo 32.

constexpr int Bit(int index) { return 1 << (index & 31); }
constexpr bool GetBit(int byt, int index) { return (byt & Bit(index)) != 0; }
constexpr int GetBitAsInt(int byt, int index) { return GetBit(byt, index); }
constexpr int Union(int byt, int index) { return byt | Bit(index); }
constexpr int Remove(int byt, int index) { return byt & ~Bit(index); }

// Running indexes, row by row

constexpr int ToIndex(int col, int row, int nCols) { return col + nCols * row; }
constexpr int ToIndex(Point point, int nCols) { return ToIndex(point.col, point.row, nCols); }
Point ToPoint(int index, int nCols);
/// Position `i` in a stack of layers; the layer is the result's `z()`.
PointParameter ToPoint3(int i, int column, int row);
PointParameter ToPoint3(int i, Vec2Int size);

// Quarter turns

/// Clockwise inside a square grid. An angle other than 1, 2 or 3 turns nothing.
Point RotatePoint(Point originPoint, int rotateAngle, int nUnit);
int RotateIndex(int originIndex, int rotateAngle, int nUnit);
/// The same turn of the side bits of `Point::SubAsBitmask`.
int RotateBitmask(int originBitmask, int rotateAngle);

/// Clockwise about the origin, in place. A negative count turns nothing.
void Rotate90(Point& point, int nRotate);
void Rotate90(PointPoint& point, int nRotate);
/// About the vertical axis, laid on the ground plane.
Vec3 Rotate90Xz(Vec3 point, int nRotate);

// Queries

inline bool OutOfRange(Point point, int range) { return !point.IsInRange(range); }

template <class T>
bool OutOfRange(Point point, const Grid<T>& arr) {
    return !arr.Contains(point.col, point.row);
}

/// The steps from each cell to the next.
template <class Points>
int GetLength(const Points& points) {
    int length = 0;
    for (int i = 1; i < Count(points); ++i) length += points[i - 1].StepDistance(points[i]);
    return length;
}

template <class Points>
bool ContainsPoint(const Points& points, Point other) {
    return std::ranges::any_of(points, [other](Point point) { return point == other; });
}

/// The colour of a cell on a chequerboard.
bool IsEven(std::optional<Point> point);
/// How long it takes from a cell of the default board to `pos`.
float GetDuration(Point point, Vec2 pos, float timePerStep);

/// Of pairs of a cell and a position, the first nearest one that is strictly closer than `distance`.
template <class Positions>
std::optional<Point> ClosestPoint(const Positions& dictionary, Vec3 position, float distance) {
    std::optional<Point> closest;
    for (const auto& [point, place] : dictionary) {
        if (const float away = glm::distance(place, position); away < distance) {
            distance = away;
            closest = point;
        }
    }
    return closest;
}

// Conversions

inline PointParameter ToPointParameter(Point point, int value, int value2 = 0) { return {point, value, value2}; }
inline PointBoolean ToPointBoolean(Point point, bool value) { return {point.col, point.row, value}; }
inline ValuesPoint ToValuesPoint(Point point, std::vector<int> values) { return {point, std::move(values)}; }
PointMove ToPointMove(Point point, PointMoveType moveType, std::optional<Point> from = {}, float delay = 0);

/// The path through `thisPoint` from the side that faces the previous cell to the one that faces the next. Without one
/// of them it begins or ends in the centre.
PointDirectionMove GetDirectionMove(Point thisPoint, std::optional<Point> previousPoint, std::optional<Point> nextPoint,
                                    float curveAnchorRate = PointDirectionMove::kDefaultCurveAnchorRate);

}  // namespace Orvik::PointExtension

/// `PointDirection` as a set.
namespace Orvik::MyArrayExtensions {

constexpr PointDirection Add(PointDirection direction, PointDirection add) { return direction | add; }
constexpr PointDirection Remove(PointDirection direction, PointDirection remove) {
    return static_cast<PointDirection>(static_cast<int>(direction) & ~static_cast<int>(remove));
}
constexpr bool Contain(PointDirection direction, PointDirection key) { return HasFlag(direction, key); }
constexpr bool NotNull(PointDirection direction, PointDirection key) {
    return (direction & key) != PointDirection::None;
}

}  // namespace Orvik::MyArrayExtensions
