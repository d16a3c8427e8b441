#pragma once

#include "foundation/grid/point.h"

namespace Orvik {

/// How a piece reaches its cell.
ENGINE_ENUM(PointMoveType, Instant, FromCurrentPosition, Normal);

struct PointMove {
    std::optional<Point> From;
    Point To;
    PointMoveType MoveType = PointMoveType::Instant;
    /// In seconds.
    float Delay = 0;

    PointMove() = default;
    PointMove(Point to, PointMoveType moveType) : To(to), MoveType(moveType) {}
};

/// The path of a piece through one cell of the default board: from the centre to a side, straight across, or round a
/// turn between two sides.
class PointDirectionMove {
public:
    enum class DirectionType : int { NONE, HALF, STRAIGHT, TURN, UNDEFINED };

    /// Both by the value of a `PointDirection`.
    static const std::array<DirectionType, 16> DirectionTypePerBitmask;
    static constexpr std::array<float, 13> SpeedRate{1, 0.5f, 0.5f, 0.9f, 0.5f, 1, 0.9f, 1, 0.5f, 0.9f, 1, 1, 0.9f};

    /// Puts a turn's control point just beyond the centre, away from the corner.
    static constexpr float kDefaultCurveAnchorRate = -0.05f;

    Orvik::Point Point;
    PointDirection Direction = PointDirection::None;
    bool Reverse = false;

    PointDirectionMove(Orvik::Point point, PointDirection direction, bool reverse,
                       float curveAnchorRate = kDefaultCurveAnchorRate);

    void Set(Orvik::Point point, PointDirection direction, bool reverse, float curveAnchorRate);

    /// The position at a fraction of the way; the zero vector when `Direction` is no path.
    Vec3 GetPos(float interval) const;
    /// The path's length as a share of a straight crossing.
    float GetSpeedRate() const;
    PointDirection GetDirection() const { return Direction; }
    bool GetReverse() const { return Reverse; }

    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }

private:
    DirectionType Shape() const;

    Vec2 startPos_{0};
    Vec2 endPos_{0};
    Vec2 curvePos_{0};
};

}  // namespace Orvik
