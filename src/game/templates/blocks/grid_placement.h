#pragma once

#include "foundation/grid/point.h"

namespace Orvik {

/// Where the cells of a board lie that is centred on the origin.
class PointSetup {
public:
    PointSetup() = default;
    PointSetup(PointType pointType, int cols, int rows, float distanceX, float distanceY);

    Vec3 GetPos(Point point) const;
    /// The column over a position; it may be outside the board.
    int GetCol(Vec3 origin) const;
    Vec2 GetDistance() const { return {distanceX_, distanceY_}; }

private:
    PointType pointType_ = PointType::Square;
    float distanceX_ = 0;
    float distanceY_ = 0;
    Vec3 centered_{0};

    ENGINE_RECORD(PointSetup, (pointType_, distanceX_, distanceY_, centered_))
};

/// The placement that all views of a game share.
namespace MyGameSetting {

const Orvik::PointSetup& PointSetup();
void Setup(PointType pointType, int cols, int rows, float distanceX, float distanceY);
inline Vec3 GetGamePos(Point point) { return PointSetup().GetPos(point); }
inline Vec3 GetGameScale(Point point) { return PointSetup().GetPos(point); }

}  // namespace MyGameSetting

/// A mask over a block of cells, for a tutorial to point at.
class MaskPoint : public Component {
public:
    /// The side of its picture, in pixels.
    float size = 100;
    /// The cell at the bottom left, and the columns and rows from there.
    Point point;
    Point mapSize;
    int abc123 = 0;

    void SetData(Point p, Point map);
    void SetPosAndSize(Vec3 pos, Vec3 scale);
    /// Covers the cells.
    void Set();

    ENGINE_TYPE(MaskPoint, Component, (size, point, mapSize, abc123))
};

}  // namespace Orvik
