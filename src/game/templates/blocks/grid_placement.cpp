/*
 * Converts between cells and positions on a centred board, and sizes a mask over a block of cells.
 * Setup replaces the shared placement that the mask reads, so it has to run before MaskPoint::Set.
 */
#include "game/templates/blocks/grid_placement.h"

namespace Orvik {

ENGINE_REGISTER(PointSetup, MaskPoint);

PointSetup::PointSetup(PointType pointType, int cols, int rows, float distanceX, float distanceY)
    : pointType_(pointType),
      distanceX_(distanceX),
      distanceY_(distanceY),
      centered_(PointGetPosition::GetBoardCenteredPosition(pointType, cols, rows, distanceX, distanceY)) {}

Vec3 PointSetup::GetPos(Point point) const { return point.GetPos(PointSetting{pointType_, GetDistance()}) + centered_; }

int PointSetup::GetCol(Vec3 origin) const {
    // Half a step is added so that a column reaches equally far to both sides of its centre. With
    // steps of 2 and column 0 at -3, x = -1.5 gives 2.5 / 2, hence column 1.
    return distanceX_ == 0 ? 0 : FloorToInt((origin.x - centered_.x + distanceX_ / 2) / distanceX_);
}

const PointSetup& MyGameSetting::PointSetup() { return PerRun<Orvik::PointSetup>(); }

void MyGameSetting::Setup(PointType pointType, int cols, int rows, float distanceX, float distanceY) {
    PerRun<Orvik::PointSetup>() = {pointType, cols, rows, distanceX, distanceY};
}

void MaskPoint::SetData(Point p, Point map) {
    point = p;
    mapSize = map;
}

void MaskPoint::SetPosAndSize(Vec3 pos, Vec3 scale) {
    GetNode().SetPosition(pos);
    GetNode().SetLocalScale(scale);
}

void MaskPoint::Set() {
    constexpr float kPixelsPerUnit = 100;
    constexpr float kHalfCell = Point::PointSize / 2;
    // A size of 0 gives a scale of 0 instead of a division by zero. A picture of 200 pixels gives
    // 0.5, so 3 by 2 cells at distance 1 scale to 1.5 by 1.
    const float unit = size == 0 ? 0 : kPixelsPerUnit / size;
    const Vec2 scale = unit * Vec2(mapSize.col, mapSize.row) * MyGameSetting::PointSetup().GetDistance();
    SetPosAndSize(MyGameSetting::GetGamePos(point) - Vec3(kHalfCell, kHalfCell, 0), Vec3(scale, 0));
}

}  // namespace Orvik
