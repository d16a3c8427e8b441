#pragma once

#include "foundation/grid/point_parameter.h"
#include "foundation/grid/point_variants.h"

/// Cells in bulk, as authored data holds them.

namespace Orvik {

/// Cells with settings that they all share. Copies are made by `CloneCurrent`, so they lose the cells' keys.
struct ListPoint {
    CustomParameter customParameter;
    std::vector<PointParameter> points;

    int Count() const { return Engine::Count(points); }
    ListPoint Clone() const { return Rotate(0); }
    /// A copy, given clockwise quarter turns about the origin.
    ListPoint Rotate(int rotate) const;

    ENGINE_RECORD(ListPoint, (customParameter, points))
};

/// The same for pairs of cells.
struct ListPointPoint {
    CustomParameter customParameter;
    std::vector<PointPointParameter> points;

    int Count() const { return Engine::Count(points); }
    ListPointPoint Clone() const { return Rotate(0); }
    ListPointPoint Rotate(int rotate) const;

    ENGINE_RECORD(ListPointPoint, (customParameter, points))
};

struct MapListPoint {
    ListPoint map;
    std::vector<std::shared_ptr<PointParameter>> spawns;

    /// The copy has cells of its own and shares the spawns.
    MapListPoint Clone() const { return {map.Clone(), spawns}; }

    ENGINE_RECORD(MapListPoint, (map, spawns))
};

struct MapListPointCollection {
    std::vector<MapListPoint> maps;

    ENGINE_RECORD(MapListPointCollection, (maps))
};

class MapScriptable : public DataAsset {
public:
    MapListPoint map;
    std::vector<ListPoint> items;

    ENGINE_TYPE(MapScriptable, DataAsset, (map, items))
};

/// Cells kept as two parallel arrays, with optional values that they all share.
struct ArrayPoint {
    std::optional<PointParameter> parameter;
    std::vector<int> cols;
    std::vector<int> rows;

    ArrayPoint() = default;
    ArrayPoint(std::vector<int> cols, std::vector<int> rows) : cols(std::move(cols)), rows(std::move(rows)) {}
    explicit ArrayPoint(const std::vector<Point>& points);
    ArrayPoint(const PointParameter& parameter, std::vector<int> cols, std::vector<int> rows);
    ArrayPoint(const PointParameter& parameter, const std::vector<Point>& points);

    int Length() const { return Count(cols); }
    Point operator[](int index) const { return {cols.at(index), rows.at(index)}; }
    void Set(int index, Point p);
    /// As `Set`, but any index that has no cell appends one.
    void SetPoint(int index, Point p);
    ArrayPoint Clone() const;

    ENGINE_RECORD(ArrayPoint, (parameter, cols, rows))
};

}  // namespace Orvik
