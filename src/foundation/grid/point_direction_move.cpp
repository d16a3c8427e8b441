/*
 * Turns a set of sides into a path through a cell and samples positions along it. Set computes the
 * start, end and control points for the shape that Shape looks up, and GetPos interpolates between
 * them. Assigning Point or Direction directly does not move those points, so a new path has to go
 * through Set.
 */
#include "foundation/grid/point_direction_move.h"

namespace Orvik {

using enum PointDirectionMove::DirectionType;

const std::array<PointDirectionMove::DirectionType, 16> PointDirectionMove::DirectionTypePerBitmask{
    NONE, HALF, HALF,     TURN,      HALF, STRAIGHT,  TURN,      NONE,
    HALF, TURN, STRAIGHT, UNDEFINED, TURN, UNDEFINED, UNDEFINED, UNDEFINED};

PointDirectionMove::PointDirectionMove(Orvik::Point point, PointDirection direction, bool reverse,
                                       float curveAnchorRate) {
    Set(point, direction, reverse, curveAnchorRate);
}

void PointDirectionMove::Set(Orvik::Point point, PointDirection direction, bool reverse, float curveAnchorRate) {
    using enum PointDirection;
    Point = point;
    Direction = direction;
    Reverse = reverse;

    constexpr float kHalfCell = Orvik::Point::PointSize / 2;
    const Vec2 centre(point.GetPos());
    // Top with Right gives (1, 1). Opposite sides cancel to 0, so the straight case tests for
    // Horizontal instead of using this.
    const Vec2 towards(HasFlag(direction, Right) - HasFlag(direction, Left),
                       HasFlag(direction, Top) - HasFlag(direction, Bottom));
    curvePos_ = centre;
    if (Shape() == HALF) {
        startPos_ = centre;
        endPos_ = centre + towards * kHalfCell;
    } else if (Shape() == STRAIGHT) {
        const Vec2 along = direction == Horizontal ? Vec2(kHalfCell, 0) : Vec2(0, kHalfCell);
        startPos_ = centre - along;
        endPos_ = centre + along;
    } else if (Shape() == TURN) {
        // A turn runs from its top or bottom side to its left or right one; StartRank in
        // point_extension.cpp relies on this.
        startPos_ = centre + Vec2(0, towards.y * kHalfCell);
        endPos_ = centre + Vec2(towards.x * kHalfCell, 0);
        curvePos_ += towards * (curveAnchorRate * Orvik::Point::PointSize);
    }
}

Vec3 PointDirectionMove::GetPos(float interval) const {
    const float t = Reverse ? 1 - interval : interval;
    switch (Shape()) {
        case HALF:
        case STRAIGHT: return {Lerp(startPos_, endPos_, t), 0};
        case TURN: return {Bezier(startPos_, curvePos_, endPos_, t), 0};
        default: return Vec3(0);
    }
}

float PointDirectionMove::GetSpeedRate() const {
    const int sides = static_cast<int>(Direction);
    // The UNDEFINED test keeps the index inside the 13 entries of SpeedRate, since masks 13 to 15
    // are UNDEFINED. A mask beyond 15 raises std::out_of_range.
    return DirectionTypePerBitmask.at(sides) == UNDEFINED ? 1 : SpeedRate[sides];
}

PointDirectionMove::DirectionType PointDirectionMove::Shape() const {
    const int sides = static_cast<int>(Direction);
    return HasIndex(DirectionTypePerBitmask, sides) ? DirectionTypePerBitmask[sides] : UNDEFINED;
}

}  // namespace Orvik
