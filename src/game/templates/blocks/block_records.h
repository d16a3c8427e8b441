#pragma once

#include "foundation/grid/point_lists.h"
#include "foundation/records/array_records.h"

/// The data of a puzzle in which pieces are placed on a square grid.

namespace Orvik {

ENGINE_ENUM(BlockEnum, Normal, Rainbow, Bomb);
ENGINE_ENUM(BlockDestroyBy, None, Hammer, RemoveBlock, OutOfMove);

class GridwellSettingData : public DataAsset {
public:
    /// The masks of the pieces that can come.
    std::vector<ArrayBool> spawnItems;
    int spawnColorRange = 0;

    ENGINE_TYPE(GridwellSettingData, DataAsset, (spawnItems, spawnColorRange))
};

struct ListInt {
    std::vector<int> values;

    ListInt() = default;
    explicit ListInt(std::span<const int> source) : values(source.begin(), source.end()) {}
    ListInt(int color, int rootPoint, int spawnPoint) : values{color, rootPoint, spawnPoint} {}

    ListInt Clone() const { return *this; }

    ENGINE_RECORD(ListInt, (values))
};

struct ListPointWithTwoValue {
    std::vector<PointParameter> points;

    ListPointWithTwoValue Clone() const;

    ENGINE_RECORD(ListPointWithTwoValue, (points))
};

/// A piece.
struct BlockItem {
    int color = 0;
    Point rootPoint;
    Point spawnPoint;
    /// Its cells, as seen from the root.
    std::vector<Point> relativePoints;
    bool active = false;
    /// Clockwise quarter turns.
    int rotate = 0;
    bool canRotate = true;
    std::vector<int> stars;

    BlockItem() = default;
    BlockItem(const ListPoint& cells, int color, bool canRotate, std::vector<int> stars = {});

    bool IsOneLine() const;
    /// `placePoint` itself, and then each cell of the turned piece with its root there.
    Sequence<Point> CalculatePlacedPoints(Point placePoint) const;
    BlockItem Clone() const { return *this; }

    ENGINE_RECORD(BlockItem, (color, rootPoint, spawnPoint, relativePoints, active, rotate, canRotate, stars))
};

}  // namespace Orvik
