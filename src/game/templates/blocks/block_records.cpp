/*
 * Builds pieces for a square grid and works out which cells they cover. A piece stores its cells
 * relative to its root and unturned; the rotation is applied only when the placed points are
 * calculated.
 */
#include "game/templates/blocks/block_records.h"

#include "foundation/grid/point_extension.h"

namespace Orvik {

ENGINE_REGISTER_ENUMS(BlockEnum, BlockDestroyBy);
ENGINE_REGISTER(GridwellSettingData, ListInt, ListPointWithTwoValue, BlockItem);

ListPointWithTwoValue ListPointWithTwoValue::Clone() const {
    ListPointWithTwoValue copy;
    for (const PointParameter& point : points) copy.points.push_back(point.CloneCurrent());
    return copy;
}

BlockItem::BlockItem(const ListPoint& cells, int color, bool canRotate, std::vector<int> stars)
    : color(color), active(true), canRotate(canRotate), stars(std::move(stars)) {
    for (const Point& cell : cells.points)
        relativePoints.push_back(rootPoint.GetWorldToRelative(PointType::Square, cell));
}

// The line has to run through the root, because the offsets are compared with 0 and not with each
// other.
bool BlockItem::IsOneLine() const {
    return std::ranges::all_of(relativePoints, [](Point cell) { return cell.col == 0; }) ||
           std::ranges::all_of(relativePoints, [](Point cell) { return cell.row == 0; });
}

Sequence<Point> BlockItem::CalculatePlacedPoints(Point placePoint) const {
    return Sequence<Point>::Pick(Count(relativePoints) + 1, [this, placePoint](int index) {
        // Index 0 is the root and index 1 the first stored cell, so 3 cells give 4 points. The
        // cell is a copy, which can be turned without changing the piece.
        Point cell = index == 0 ? Point::Zero() : relativePoints.at(index - 1);
        PointExtension::Rotate90(cell, rotate);
        return placePoint.GetRelativeToWorld(cell, PointType::Square);
    });
}

}  // namespace Orvik
