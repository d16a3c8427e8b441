#pragma once

#include "foundation/collections/list_helpers.h"
#include "foundation/grid/point.h"

namespace Orvik {

/// Something that knows the cell it sits in.
class IPointItem {
public:
    virtual ~IPointItem() = default;
    virtual Orvik::Point Point() const = 0;
};

}  // namespace Orvik

/// Helpers for grids. Whole grids are walked column by column, but a flat array lists its grid row by row.
namespace Orvik::MyArrayExtensions {

/// Only references, pointers and optionals can be null.
template <class T>
bool IsNull(const T& element) {
    if constexpr (requires { *element; }) return !element;
    return false;
}

// Cells

template <class T>
bool Contains(const Grid<T>& arr, int x, int y) {
    return arr.Contains(x, y);
}

template <class T>
bool Contains(const Grid<T>& arr, Point point) {
    return arr.Contains(point.col, point.row);
}

template <class T>
bool OutOfRange(const Grid<T>& arr, Point point) {
    return !Contains(arr, point);
}

/// A cell outside the grid is logged before it raises.
template <class T>
T GetAtPoint(const Grid<T>& arr, Point point) {
    if (OutOfRange(arr, point)) Log::Error(point.toString() + " out of array");
    return arr[point];
}

inline bool GetAtPoint(const Grid<bool>& arr, Point point) { return arr[point]; }

/// The default value outside the grid.
template <class T>
T GetAtPointNull(const Grid<T>& arr, Point point) {
    return Contains(arr, point) ? arr[point] : T();
}

template <class T>
void SetAtPoint(Grid<T>& arr, Point point, std::type_identity_t<T> value) {
    arr[point] = std::move(value);
}

/// Puts an item in its own cell; raises `CastError` when the grid holds another kind.
template <class T>
void SetAtPoint(Grid<Ref<T>>& arr, const Ref<IPointItem>& value) {
    const Point point = value->Point();
    if (!value.As<T>()) throw CastError("the item is not of the grid's element type");
    arr[point] = value.As<T>();
}

template <std::derived_from<IPointItem> T>
void SetAtPoint(Grid<T>& arr, const T& value) {
    arr[value.Point()] = value;
}

template <class T>
void SetAtPoints(Grid<T>& arr, const std::ranges::range auto& points, const std::type_identity_t<T>& value) {
    for (const Point& point : points) arr[point] = value;
}

/// A run of cells to the right.
template <class T>
void SetAtPoints(Grid<T>& arr, Point point, int width, const std::type_identity_t<T>& value) {
    for (int i = 0; i < width; ++i) arr.At(point.col + i, point.row) = value;
}

template <class T>
Sequence<Point> GetPoints(const Grid<T>& arr) {
    const int rows = arr.Rows();
    return Sequence<Point>::Pick(arr.Cols() * rows, [rows](int i) { return Point(i / rows, i % rows); });
}

template <class T, class Predicate = Point::AnyElement>
std::vector<Point> MyPoints(const Grid<T>& arrs, Predicate predicate = {}) {
    return GetPoints(arrs).Where([&](Point point) { return predicate(arrs[point]); }).ToList();
}

// Lines

template <class T>
std::vector<T> GetCol(const Grid<T>& arrs, int col) {
    std::vector<T> line;
    for (int row = 0; row < arrs.Rows(); ++row) line.push_back(arrs.At(col, row));
    return line;
}

template <class T>
std::vector<T> GetRow(const Grid<T>& arrs, int row) {
    std::vector<T> line;
    for (int col = 0; col < arrs.Cols(); ++col) line.push_back(arrs.At(col, row));
    return line;
}

template <class T>
std::vector<std::vector<T>> GetCols(const Grid<T>& arrs) {
    std::vector<std::vector<T>> lines;
    for (int col = 0; col < arrs.Cols(); ++col) lines.push_back(GetCol(arrs, col));
    return lines;
}

template <class T>
std::vector<std::vector<T>> GetRows(const Grid<T>& arrs) {
    std::vector<std::vector<T>> lines;
    for (int row = 0; row < arrs.Rows(); ++row) lines.push_back(GetRow(arrs, row));
    return lines;
}

namespace Internal {

/// The whole line through `point` that runs along `step`.
template <class T>
std::vector<T> LineThrough(const Grid<T>& arrs, Point point, Point step) {
    while (Contains(arrs, point) && Contains(arrs, point - step)) point = point - step;
    std::vector<T> line;
    do {
        line.push_back(GetAtPoint(arrs, point));
        point = point + step;
    } while (Contains(arrs, point));
    return line;
}

/// The elements at `cellAt(0)` to `cellAt(count - 1)` that are inside the grid and marked.
template <class T>
Sequence<T> MarkedLine(const Grid<T>& arrs, const Grid<bool>& checkMap, int count, auto cellAt) {
    return Sequence<T>::Pick(count, [&arrs, &checkMap, cellAt](int i) {
        const Point cell = cellAt(i);
        return Contains(arrs, cell) && checkMap[cell] ? std::optional<T>(arrs[cell]) : std::nullopt;
    });
}

}  // namespace Internal

/// The rising diagonal, from the left.
template <class T>
std::vector<T> GetDiagonal1(const Grid<T>& arrs, Point point) {
    return Internal::LineThrough(arrs, point, Point::TopRight());
}

/// The falling diagonal, from the left.
template <class T>
std::vector<T> GetDiagonal2(const Grid<T>& arrs, Point point) {
    return Internal::LineThrough(arrs, point, Point::BottomRight());
}

/// A column of hexagons that leans right.
template <class T>
Sequence<T> GetHexaCol1(const Grid<T>& arrs, const Grid<bool>& checkMap, int col) {
    const int bottom = col - arrs.Rows() / 4;
    return Internal::MarkedLine(arrs, checkMap, arrs.Rows(),
                                [bottom](int row) { return Point(bottom + row / 2, row); });
}

/// A column of hexagons that leans left.
template <class T>
Sequence<T> GetHexaCol2(const Grid<T>& arrs, const Grid<bool>& checkMap, int col) {
    const int bottom = col + arrs.Rows() / 4;
    return Internal::MarkedLine(arrs, checkMap, arrs.Rows(),
                                [bottom](int row) { return Point(bottom - (row + 1) / 2, row); });
}

template <class T>
Sequence<T> GetHexaRow(const Grid<T>& arrs, const Grid<bool>& checkMap, int row) {
    return Internal::MarkedLine(arrs, checkMap, arrs.Cols(), [row](int col) { return Point(col, row); });
}

// Neighbours at offsets from a root. Cells outside the grid are left out.

/// Without the null elements.
template <class T>
Sequence<T> GetArounds(const Grid<T>& arrs, Point root, std::span<const Point> aroundPoints) {
    const std::vector offsets(aroundPoints.begin(), aroundPoints.end());
    return Sequence<T>::Pick(Engine::Count(offsets), [&arrs, root, offsets](int i) {
        const Point cell = root + offsets[i];
        return Contains(arrs, cell) && !IsNull(arrs[cell]) ? std::optional<T>(arrs[cell]) : std::nullopt;
    });
}

template <class T>
int CountNull(const Grid<T>& arrs, Point root, std::span<const Point> aroundPoints) {
    return MyCount(aroundPoints,
                   [&](Point offset) { return Contains(arrs, root + offset) && IsNull(arrs[root + offset]); });
}

template <class T>
int MyCount(const Grid<T>& arrs, Point root, std::span<const Point> aroundPoints, auto predicate) {
    return MyCount(GetArounds(arrs, root, aroundPoints), predicate);
}

// Whole grids

using Engine::Count;

template <class T>
int Count(const Grid<T>& arrs, auto predicate) {
    return MyCount(arrs, predicate);
}

/// `action` takes the column, the row and the element.
template <class T>
void MyForeach2D(const Grid<T>& arrs, auto action) {
    for (const Point cell : GetPoints(arrs)) action(cell.col, cell.row, arrs[cell]);
}

/// `action` takes the cell, as a `Point` or as column and row, and the element.
template <class T, class Action>
void MyForeach2D(const std::vector<T>& arrs, int nCols, Action action) {
    for (int i = 0; i < Count(arrs); ++i) {
        const Point cell(SafeModulo(i, nCols), SafeDivide(i, nCols));
        if constexpr (std::is_invocable_v<Action, Point, const T&>) {
            action(cell, arrs[i]);
        } else {
            action(cell.col, cell.row, arrs[i]);
        }
    }
}

/// Every cell once: the columns are shuffled, and all of them share one shuffled order of rows.
std::vector<Point> ShuffledCells(int nCols, int nRows);

template <class T>
void MyRandomForeach(const Grid<T>& arrs, auto action) {
    for (const Point cell : ShuffledCells(arrs.Cols(), arrs.Rows())) action(arrs[cell]);
}

template <class T>
Grid<T> MyClone(const Grid<T>& arrs) {
    return arrs;
}

template <class T>
auto MySelect(const Grid<T>& arr, auto func) {
    Grid<std::decay_t<decltype(func(arr.At(0, 0)))>> result(arr.Cols(), arr.Rows());
    for (const Point cell : GetPoints(arr)) result[cell] = func(arr[cell]);
    return result;
}

template <class T, class Func>
auto MySelect(const Grid<T>& arr, Func func, std::invoke_result_t<Func, const T&> defaultWhenNull) {
    return MySelect(arr, [&](const T& element) { return IsNull(element) ? defaultWhenNull : func(element); });
}

/// Resets the matching elements to the default value.
template <class T>
void Remove(Grid<T>& arrs, auto predicate) {
    std::replace_if(arrs.begin(), arrs.end(), predicate, T());
}

/// Fills a column and then a row; a negative index skips its line.
template <class T>
void Populate(Grid<T>& arr, int col, int row, const std::type_identity_t<T>& value) {
    for (int i = 0; col >= 0 && i < arr.Rows(); ++i) arr.At(col, i) = value;
    if (row >= 0) SetAtPoints(arr, Point(0, row), arr.Cols(), value);
}

/// A grid of the same size that is false everywhere.
template <class T>
Grid<bool> ToBool(const Grid<T>& arrs) {
    return {arrs.Cols(), arrs.Rows()};
}

Grid<int> ToInt(const Grid<bool>& arr, int setValue, int defaultValue);

// Flat arrays

template <class T>
std::vector<T> To1DArray(const Grid<T>& arr) {
    std::vector<T> flat;
    for (int i = 0; i < arr.Cols() * arr.Rows(); ++i) flat.push_back(arr.At(i % arr.Cols(), i / arr.Cols()));
    return flat;
}

/// An incomplete last row is logged and dropped.
template <class T>
Grid<T> To2DArray(const std::vector<T>& arr, int nCols) {
    if (SafeModulo(Count(arr), nCols) != 0) {
        Log::Error(fmt::format("Array size is not valid - Must be mutiple of {} :{}", nCols, arr.size()));
    }
    Grid<T> grid(nCols, SafeDivide(Count(arr), nCols));
    for (const Point cell : GetPoints(grid)) grid[cell] = arr[cell.row * nCols + cell.col];
    return grid;
}

/// Nothing when the length does not fit.
template <class T>
std::optional<Grid<T>> To2D(const std::vector<T>& map, int nCols, int nRows) {
    if (Count(map) == std::int64_t{nCols} * nRows) return map.empty() ? Grid<T>(nCols, nRows) : To2DArray(map, nCols);
    Log::Error(fmt::format("Length of array is not equal {} != {} * {}", map.size(), nCols, nRows));
    return std::nullopt;
}

/// The bounding box of `points`, true at each of them.
Grid<bool> ToFillMap(const std::vector<Point>& points);

// A small map laid over a large one with its cell (0, 0) at `startPoint`. Its whole rectangle must fit, and only its
// cells that are true or positive take up room.

bool ConflictWith(const Grid<bool>& map, const Grid<bool>& miniMap, Point startPoint);
bool ConflictWith(const Grid<int>& map, const Grid<int>& miniMap, Point startPoint);

/// Copies all of it or, on a conflict, nothing.
bool Merge(Grid<bool>& map, const Grid<bool>& miniMap, Point startPoint);
bool Merge(Grid<int>& map, const Grid<int>& miniMap, Point startPoint);

/// Copies up to the first cell that does not fit. Unlike `Merge` it takes a negative cell of `map` as free.
bool AddMap(Grid<bool>& map, const Grid<bool>& miniMap, Point startPoint);
bool AddMap(Grid<int>& map, const Grid<int>& miniMap, Point startPoint);

}  // namespace Orvik::MyArrayExtensions

namespace Orvik::OrvikExtensions {

/// For each vertex of the grid, which of the four cells at it are filled: 1 lower left, 2 lower right, 4 upper right,
/// 8 upper left.
Grid<int> GetMaskMap(const Grid<bool>& fillMap);
/// With `reverse` it first inverts `fillMap`, in place.
Grid<int> GetMaskMap(Grid<bool>& fillMap, bool reverse);

}  // namespace Orvik::OrvikExtensions
