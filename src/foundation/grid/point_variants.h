/*
 * Extends the basic cell with a payload: flags, a 3D vector, integers, a second cell or a facing.
 * Each type derives from `Point` and can be passed where one is expected, but copying it into a
 * plain `Point` leaves the payload behind. The payloads are public and unchecked, and each type
 * lists its own in `ENGINE_TYPE` next to its base.
 */
#pragma once

#include "foundation/grid/point.h"

/// Cells that carry something with them.

namespace Orvik {

struct PointWithBools : Point {
    std::vector<bool> value;

    PointWithBools() = default;
    PointWithBools(int col, int row, std::vector<bool> value) : Point(col, row), value(std::move(value)) {}

    // {true, false, true} gives 2, and an empty list gives 0.
    int CountTrue() const { return static_cast<int>(std::ranges::count(value, true)); }

    ENGINE_TYPE(PointWithBools, Point, (value))
};

struct PointWithVector3 : Point {
    Vec3 value{0};

    PointWithVector3() = default;
    PointWithVector3(int col, int row, Vec3 value) : Point(col, row), value(value) {}
    PointWithVector3(Point p, Vec3 value) : Point(p), value(value) {}

    static PointWithVector3 From(Point p, Vec3 vec) { return {p, vec}; }
    /// With the world position that the running game gives the cell.
    static PointWithVector3 Create2(Point p);
    // Both this and the next overload end in the `Point` one, with x as the column and y as the
    // row.
    static PointWithVector3 Create2(int c, int r) { return Create2(Point(c, r)); }
    static PointWithVector3 Create2(Vec2Int vec) { return Create2(vec.x, vec.y); }
    PointWithVector3 Clone2() const { return *this; }

    ENGINE_TYPE(PointWithVector3, Point, (value))
};

struct CheckPointWithVector3 : Point {
    bool flag = false;
    Vec3 value{0};

    CheckPointWithVector3() = default;
    CheckPointWithVector3(int col, int row, bool flag, Vec3 value) : Point(col, row), flag(flag), value(value) {}

    ENGINE_TYPE(CheckPointWithVector3, Point, (flag, value))
};

struct PointBoolean : Point {
    bool value = false;

    PointBoolean() = default;
    PointBoolean(int col, int row, bool value) : Point(col, row), value(value) {}

    PointBoolean Clone2() const { return *this; }

    ENGINE_TYPE(PointBoolean, Point, (value))
};

struct ValuesPoint : Point {
    std::vector<int> values;

    ENGINE_TYPE(ValuesPoint, Point, (values))
};

/// A pair of cells.
struct PointPoint : Point {
    int col2 = 0;
    int row2 = 0;

    // The first cell is this object itself, so writing through the reference changes `col` and
    // `row`. `Point2Get` builds a new `Point` instead; to move the second cell, set `col2` and
    // `row2`.
    Point& Point1() { return *this; }
    const Point& Point1() const { return *this; }
    Point Point2Get() const { return {col2, row2}; }

    ENGINE_TYPE(PointPoint, Point, (col2, row2))
};

struct PointPointParameter : PointPoint {
    int value = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;

    // Keeps everything, as there is no key to drop here. It shares its name with the method of
    // `PointParameter` so that one template can copy either kind of list.
    PointPointParameter CloneCurrent() const { return *this; }

    ENGINE_TYPE(PointPointParameter, PointPoint, (value, value2, value3, value4))
};

/// A cell with a facing.
struct Point3 : Point {
    int forward = 0;

    Point3() = default;
    Point3(int col, int row, int forward) : Point(col, row), forward(forward) {}

    Point3 Clone2() const { return *this; }

    ENGINE_TYPE(Point3, Point, (forward))
};

}  // namespace Orvik
