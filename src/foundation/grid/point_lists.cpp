/*
 * Copies, turns and fills the bulk cell containers. Both `Rotate` methods share one template that
 * works on a by-value copy, so the source list keeps its cells; `Clone` is the same path with no
 * turns. `ArrayPoint` grows through `SetPoint`, which adds to both arrays together.
 */
#include "foundation/grid/point_lists.h"

#include "foundation/grid/point_extension.h"

namespace Orvik {

ENGINE_REGISTER(ListPoint, ListPointPoint, MapListPoint, MapListPointCollection, MapScriptable, ArrayPoint);

namespace {

template <class List>
List Turned(List list, int rotate) {
    for (auto& point : list.points) {
        point = point.CloneCurrent();
        PointExtension::Rotate90(point, rotate);
    }
    return list;
}

}  // namespace

ListPoint ListPoint::Rotate(int rotate) const { return Turned(*this, rotate); }

ListPointPoint ListPointPoint::Rotate(int rotate) const { return Turned(*this, rotate); }

ArrayPoint::ArrayPoint(const std::vector<Point>& points) {
    // `Length()` is one past the last index, so each call appends.
    for (const Point point : points) SetPoint(Length(), point);
}

ArrayPoint::ArrayPoint(const PointParameter& parameter, std::vector<int> cols, std::vector<int> rows)
    : parameter(parameter.CloneCurrent()), cols(std::move(cols)), rows(std::move(rows)) {}

ArrayPoint::ArrayPoint(const PointParameter& parameter, const std::vector<Point>& points) : ArrayPoint(points) {
    this->parameter = parameter.CloneCurrent();
}

void ArrayPoint::Set(int index, Point p) {
    cols.at(index) = p.col;
    rows.at(index) = p.row;
}

void ArrayPoint::SetPoint(int index, Point p) {
    // An index without a cell is not kept as a position: with 2 cells, index 7 appends at index 2.
    if (HasIndex(cols, index)) return Set(index, p);
    cols.push_back(p.col);
    rows.push_back(p.row);
}

// With a parameter, the constructor copies it by `CloneCurrent`, which drops its key.
ArrayPoint ArrayPoint::Clone() const { return parameter ? ArrayPoint(*parameter, cols, rows) : *this; }

}  // namespace Orvik
