/*
 * Stamps small maps into larger ones and derives corner codes from filled cells. `Merge` and
 * `AddMap` both write through `Overlay`, but `Merge` runs `Conflicts` first and so changes nothing
 * when it fails, whereas `AddMap` leaves the cells written before the first clash in place.
 */
#include "foundation/collections/grid_helpers.h"

#include "foundation/random/random_draws.h"

namespace Orvik::MyArrayExtensions {

namespace {

template <class T>
bool Conflicts(const Grid<T>& map, const Grid<T>& miniMap, Point startPoint) {
    // Each cell of `miniMap` has to land inside `map`, even an empty one. A negative value in
    // `map` also blocks a filled cell here, though `Overlay` would write over it.
    return MyAny(GetPoints(miniMap), [&](Point cell) {
        const Point target = startPoint + cell;
        return OutOfRange(map, target) || (map[target] != T() && miniMap[cell] > T());
    });
}

template <class T>
bool Overlay(Grid<T>& map, const Grid<T>& miniMap, Point startPoint) {
    for (const Point cell : GetPoints(miniMap)) {
        const Point target = startPoint + cell;
        if (OutOfRange(map, target)) return false;
        if (miniMap[cell] <= T()) continue;
        if (std::as_const(map)[target] > T()) return false;
        map[target] = miniMap[cell];
    }
    return true;
}

}  // namespace

// Each column uses the same row order, so the cells of a column stay together: columns 1, 0 and
// rows 0, 2, 1 give (1, 0), (1, 2), (1, 1), (0, 0), (0, 2), (0, 1).
std::vector<Point> ShuffledCells(int nCols, int nRows) {
    const std::vector<int> cols = OrvikExtensions::ShuffledIndexList(nCols);
    const std::vector<int> rows = OrvikExtensions::ShuffledIndexList(nRows);
    std::vector<Point> cells;
    for (const int col : cols) {
        for (const int row : rows) cells.emplace_back(col, row);
    }
    return cells;
}

Grid<int> ToInt(const Grid<bool>& arr, int setValue, int defaultValue) {
    return MySelect(arr, [=](bool set) { return set ? setValue : defaultValue; });
}

Grid<bool> ToFillMap(const std::vector<Point>& points) {
    // `minmax` below requires at least one element.
    if (points.empty()) throw std::logic_error("no cells have no bounding box");
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::col);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::row);
    // Cells (2, 5) and (3, 7) give a grid of 2 x 3 with (0, 0) and (1, 2) filled.
    Grid<bool> map(right.col - left.col + 1, top.row - bottom.row + 1);
    for (const Point point : points) map.At(point.col - left.col, point.row - bottom.row) = true;
    return map;
}

bool ConflictWith(const Grid<bool>& map, const Grid<bool>& miniMap, Point startPoint) {
    return Conflicts(map, miniMap, startPoint);
}

bool ConflictWith(const Grid<int>& map, const Grid<int>& miniMap, Point startPoint) {
    return Conflicts(map, miniMap, startPoint);
}

bool Merge(Grid<bool>& map, const Grid<bool>& miniMap, Point startPoint) {
    return !Conflicts(map, miniMap, startPoint) && Overlay(map, miniMap, startPoint);
}

bool Merge(Grid<int>& map, const Grid<int>& miniMap, Point startPoint) {
    return !Conflicts(map, miniMap, startPoint) && Overlay(map, miniMap, startPoint);
}

bool AddMap(Grid<bool>& map, const Grid<bool>& miniMap, Point startPoint) { return Overlay(map, miniMap, startPoint); }

bool AddMap(Grid<int>& map, const Grid<int>& miniMap, Point startPoint) { return Overlay(map, miniMap, startPoint); }

}  // namespace Orvik::MyArrayExtensions

namespace Orvik::OrvikExtensions {

// Each filled cell marks its four vertices, with a different bit on each, so a vertex collects its
// neighbours: 0 when none is filled, 15 when all four are. The extra column and row make room for
// the far vertices of the last cells.
Grid<int> GetMaskMap(const Grid<bool>& fillMap) {
    Grid<int> codes(fillMap.Cols() + 1, fillMap.Rows() + 1);
    for (const Point cell : MyArrayExtensions::MyPoints(fillMap, std::identity())) {
        codes[cell + Point::TopRight()] |= 1;
        codes[cell + Point::Top()] |= 2;
        codes[cell] |= 4;
        codes[cell + Point::Right()] |= 8;
    }
    return codes;
}

Grid<int> GetMaskMap(Grid<bool>& fillMap, bool reverse) {
    if (reverse) fillMap = MyArrayExtensions::MySelect(fillMap, std::logical_not());
    return GetMaskMap(fillMap);
}

}  // namespace Orvik::OrvikExtensions
