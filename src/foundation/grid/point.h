#pragma once

#include <compare>

#include "foundation/collections/grid.h"
#include "foundation/collections/sequence.h"
#include "foundation/grid/point_types.h"

namespace Orvik {

/// A grid cell, or an offset between two: `col` grows to the right and `row` upwards.
/// Fields that a derived record adds take no part in equality, order or arithmetic.
///
/// In the hexagonal layouts a cell's neighbours depend on its parity, so *relative* points are normalised: they are
/// offsets as seen from a row that is shifted right (horizontal layouts) or a column that is shifted up (vertical
/// ones). Those are the odd ones in the first layouts and the even ones in the second.
struct Point {
    /// The board and the spacing that the position methods without arguments assume.
    static constexpr int TotalCols = 5;
    static constexpr int TotalRows = 5;
    static constexpr float PointSize = 1;
    /// The distance between rows of hexagons, in cell widths.
    static constexpr float HexaRate = 0.86604f;

    static const std::array<Point, 4> SquareAroundPoints;
    static const std::array<Point, 6> HorizontalHexaAroundPoints;
    static const std::array<Point, 6> VerticalAroundPoints;
    /// For a triangle that points up (`col + row` even); one that points down has them upside down.
    static const std::array<Point, 3> TriangleAroundPoints;

    int col = 0;
    int row = 0;

    constexpr Point() = default;
    constexpr Point(int col, int row) : col(col), row(row) {}

    static constexpr Point Create(int col, int row) { return {col, row}; }
    static Point Create(Vec2Int vec) { return {vec.x, vec.y}; }
    static Point FromVector2Int(Vec2Int vec) { return Create(vec); }

    static constexpr Point Zero() { return {0, 0}; }
    static constexpr Point One() { return {1, 1}; }
    static constexpr Point Left() { return {-1, 0}; }
    static constexpr Point Right() { return {1, 0}; }
    static constexpr Point Bottom() { return {0, -1}; }
    static constexpr Point Top() { return {0, 1}; }
    static constexpr Point TopRight() { return {1, 1}; }
    static constexpr Point BottomRight() { return {1, -1}; }
    static constexpr Point BottomLeft() { return {-1, -1}; }
    static constexpr Point TopLeft() { return {-1, 1}; }
    /// The eight surrounding offsets, clockwise from the top.
    static constexpr std::array<Point, 8> ListAdjacent() {
        return {Top(), TopRight(), Right(), BottomRight(), Bottom(), BottomLeft(), Left(), TopLeft()};
    }

    Point Clone() const { return *this; }
    Point Clone(int addcol, int addrow) const { return {col + addcol, row + addrow}; }
    Point Clone(Point addPoint) const { return *this + addPoint; }

    friend constexpr Point operator+(Point a, Point b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.col - b.col, a.row - b.row}; }
    friend constexpr auto operator<=>(const Point&, const Point&) = default;
    bool Equals(Point other) const { return *this == other; }
    std::size_t GetHashCode() const;

    // Small queries

    int Sum() const { return col + row; }
    int Step() const { return std::max(std::abs(col), std::abs(row)); }
    /// Steps along rows and columns.
    int StepDistance(Point other) const { return StepDistance(other.col, other.row); }
    int StepDistance(int col1, int row1) const { return std::abs(col - col1) + std::abs(row - row1); }
    /// Steps when diagonals count as one.
    int WorldDistance(Point other) const { return (*this - other).Step(); }
    int WorldDistance(int col1, int row1) const { return WorldDistance({col1, row1}); }
    /// Both ends included.
    bool IsInRange(int rangeFrom, int rangeTo) const;
    /// Inside a square grid of that size.
    bool IsInRange(int unit) const;
    /// With the cell as a range: from `col` up to but not including `row`.
    int GetRandomBetween() const { return Random::Range(col, row); }
    /// Left 0, top 1, right 2, bottom 3; -1 for any other offset.
    int ToFourDirectionIndex() const;
    /// `None` unless `to` is a side neighbour of `from`.
    static PointDirection GetDirection(Point from, std::optional<Point> to);
    /// The side bit towards `other` in a grid counted downwards: `GetDirection` with top and bottom exchanged.
    int SubAsBitmask(Point other) const;
    static Point GetTriangleRelativePoint(Point rootPoint, Point secondPoint) { return secondPoint - rootPoint; }
    /// "3/-1"
    std::string toString() const;
    void Print() const;

    // Positions. An unknown layout is logged and gives the zero vector.

    /// On the default square board, centred on the origin.
    Vec3 GetPos() const;
    Vec3 GetPos(PointType pointType, float distance) const;
    Vec3 GetPos(float distance) const { return GetPos(distance, distance); }
    Vec3 GetPos(float distanceX, float distanceY) const { return {col * distanceX, row * distanceY, 0}; }
    Vec3 GetPos(const PointSetting& pointSetting) const;
    /// Centred for `Square` alone.
    Vec3 GetDefaultPos(PointType pointType) const;
    Vec3 GetPosHexaHorizontal(float distance = PointSize) const;
    Vec3 GetPosHexaVertical(float distance = PointSize) const;
    Vec3 GetPosTriangle(float distance = PointSize) const;
    Vec3 GetPosHexaHorizontal2(float distance = PointSize) const;
    Vec3 GetPosHexaVertical2(float distance = PointSize) const;

    /// The same positions laid on the ground plane.
    Vec3 GetPosXz(PointType pointType, float distance) const;
    Vec3 GetPosXz(float distance) const { return GetPosXz(PointType::Square, distance); }
    Vec3 GetPosXZHexaHorizontal(float distance) const { return GetPosXz(PointType::HexaHorizontal, distance); }
    Vec3 GetPosXZHexaVertical(float distance) const { return GetPosXz(PointType::HexaVertical, distance); }
    Vec3 GetPosXZHexaHorizontal2(float distance) const { return GetPosXz(PointType::HexaHorizontal2, distance); }
    Vec3 GetPosXZHexaVertical2(float distance) const { return GetPosXz(PointType::HexaVertical2, distance); }

    /// The offset in cells from `pos2` to `pos1`, for cells of size `clamp`.
    static Point WorldToDirectionPoint(Vec2 pos1, Vec2 pos2, Vec2 clamp);

    // Relative points. An unknown layout raises `std::out_of_range`.

    Point GetWorldToRelative(PointType pointType, Point worldPoint) const;
    Point GetRelativeToWorld(Point relativePoint, PointType pointType) const;
    /// The steps that this relative point spans; -1 for `Triangle`.
    int Magnitude(PointType type) const;
    /// The ring that this relative point lies on. Only `Square` has rings: the first hexagonal layouts raise and the
    /// others give -1.
    int Range(PointType type) const;
    int StepDistance(Point other, PointType pointType) const;
    int MaxStepDistance(std::span<const Point> others, PointType pointType) const;
    int MinRange(std::span<const Point> others, PointType pointType) const;

    // Neighbours inside a grid. A cell passes an `ignore` mask where that is false, and a predicate by its element.

    static std::span<const Point> OneStepAroundRelativePoints(PointType pointType);
    /// True on a hexagon with sides of `unit` cells, in the `HexaHorizontal` layout.
    static Grid<bool> CreateIsoscelesHexangonMap(int unit);

    /// All eight surrounding cells, clockwise from the top.
    Sequence<Point> GetAroundPoints(int sizeX, int sizeY) const;

    /// In the order of the layout's table.
    Sequence<Point> GetAroundPoints(int sizeX, int sizeY, PointType pointType) const;
    Sequence<Point> GetAroundPoints(int size, PointType pointType) const {
        return GetAroundPoints(size, size, pointType);
    }
    Sequence<Point> GetAroundPoints(const Grid<bool>& ignore, PointType pointType) const {
        return GetAroundPoints(ignore, ignore, pointType);
    }
    template <class T>
    Sequence<Point> GetAroundPoints(const Grid<T>& map, PointType pointType) const {
        return GetAroundPoints(map.Cols(), map.Rows(), pointType);
    }
    template <class T, std::predicate<const T&> Predicate>
    Sequence<Point> GetAroundPoints(const Grid<T>& map, Predicate predicate, PointType pointType) const {
        return Matching(GetAroundPoints<T>(map, pointType), map, std::move(predicate));
    }
    template <class T>
    Sequence<Point> GetAroundPoints(const Grid<T>& map, const Grid<bool>& ignore, PointType pointType) const {
        return Matching(GetAroundPoints<T>(map, pointType), ignore, std::logical_not());
    }

    /// Left, right, below, above.
    Sequence<Point> GetAdjacents(int sizeX, int sizeY) const;
    Sequence<Point> GetAdjacents(int size) const { return GetAdjacents(size, size); }
    template <class T>
    Sequence<Point> GetAdjacents(const Grid<T>& map) const {
        return GetAdjacents(map.Cols(), map.Rows());
    }
    template <class T, std::predicate<const T&> Predicate>
    Sequence<Point> GetAdjacents(const Grid<T>& map, Predicate predicate) const {
        return Matching(GetAdjacents(map), map, std::move(predicate));
    }
    template <class T>
    Sequence<Point> GetAdjacents(const Grid<T>& map, const Grid<bool>& ignore) const {
        return Matching(GetAdjacents(map), ignore, std::logical_not());
    }

    struct AnyElement {
        bool operator()(const auto&) const { return true; }
    };

    /// Left, right, below, above, then the two slanted neighbours from below.
    std::vector<Point> GetHorizonalHexaAdjacents(int totalCol, int totalRow) const;
    template <class T, class Predicate = AnyElement>
    std::vector<Point> GetHorizonalHexaAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return Matching(GetHorizonalHexaAdjacents(map.Cols(), map.Rows()), map, predicate);
    }

    /// Below, above, the two slanted neighbours from the left, then left and right.
    std::vector<Point> GetVerticalHexaAdjacents(int totalCol, int totalRow) const;
    template <class T, class Predicate = AnyElement>
    std::vector<Point> GetVerticalHexaAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return Matching(GetVerticalHexaAdjacents(map.Cols(), map.Rows()), map, predicate);
    }

    /// The triangles that share an edge with this one.
    std::vector<Point> GetTriangleAdjacents(int totalCol, int totalRow) const;
    template <class T, class Predicate = AnyElement>
    std::vector<Point> GetTriangleAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return Matching(GetTriangleAdjacents(map.Cols(), map.Rows()), map, predicate);
    }

    ENGINE_RECORD(Point, (col, row))

private:
    template <class T>
    static Sequence<Point> Matching(const Sequence<Point>& cells, const Grid<T>& map, auto predicate) {
        return cells.Where([&map, predicate = std::move(predicate)](Point cell) { return predicate(map[cell]); });
    }

    template <class T>
    static std::vector<Point> Matching(std::vector<Point> cells, const Grid<T>& map, auto predicate) {
        std::erase_if(cells, [&](Point cell) { return !predicate(map[cell]); });
        return cells;
    }
};

/// The offset that centres a board which is laid out from cell (0, 0).
namespace PointGetPosition {

Vec3 GetBoardCenteredPosition(PointType pointType, int totalCols, int totalRows, float distanceX, float distanceY);
Vec3 GetBoardCenteredPosition(PointType pointType, Vec2Int size, float distanceX, float distanceY);
Vec3 GetBoardCenteredPosition(PointType pointType, Vec2Int size, Vec2 distance);
Vec3 GetBoardCenteredPosition(const PointSetting& setting, Vec2Int size);

template <class T>
Vec3 GetBoardCenteredPosition(PointType pointType, const Grid<T>& board, float distanceX, float distanceY) {
    return GetBoardCenteredPosition(pointType, board.Cols(), board.Rows(), distanceX, distanceY);
}

template <class T>
Vec3 GetBoardCenteredPosition(const PointSetting& setting, const Grid<T>& board) {
    return GetBoardCenteredPosition(setting, Vec2Int(board.Cols(), board.Rows()));
}

}  // namespace PointGetPosition

}  // namespace Orvik

template <>
struct std::hash<Orvik::Point> {
    std::size_t operator()(Orvik::Point point) const { return point.GetHashCode(); }
};
