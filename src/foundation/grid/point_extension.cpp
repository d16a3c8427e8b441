/*
 * Converts between sides, side bits, offsets and running indexes, and turns them by quarters. The
 * side bits are 1 for top, 2 for right, 4 for bottom and 8 for left, so a quarter turn is a
 * rotation of four bits. GetDirectionMove combines the parts: ToPointDirection turns the
 * neighbouring cells into sides, and StartRank decides whether the path between them runs
 * backwards.
 */
#include "foundation/grid/point_extension.h"

namespace Orvik::PointExtension {

using Side = PointDirectionBase;
using enum PointDirection;

// Indexed by side bits, so just 1, 2, 4 and 8 hold a side. A value above 8 makes ToBaseDirection
// raise std::out_of_range.
const std::array<Side, 9> PointDirectionBaseConvert{Side::Undefined, Side::Top,       Side::Right,
                                                    Side::Undefined, Side::Bottom,    Side::Undefined,
                                                    Side::Undefined, Side::Undefined, Side::Left};
const std::array<Side, 4> ReversePointDirectionBase{Side::Bottom, Side::Left, Side::Top, Side::Right};

namespace {

constexpr int kSideCount = 4;
constexpr int kAllSides = static_cast<int>(All4Direction);

bool IsSingleSide(PointDirection sides) { return sides == Top || sides == Right || sides == Bottom || sides == Left; }

bool IsTurn(int angle) { return angle > 0 && angle < kSideCount; }

// Rounds down, not towards zero: index -1 with 5 columns lies in row -1, where integer division
// would give 0.
int FloorDivide(int dividend, int divisor) { return FloorToInt(SafeDivide<float>(dividend, divisor)); }

/// A path that is not reversed starts at whichever of its two sides comes first here.
int StartRank(PointDirection side) {
    // Must agree with PointDirectionMove::Set, where a vertical line starts at the bottom, a
    // horizontal one at the left, and a turn at its top or bottom side.
    constexpr std::array kOrder{Bottom, Top, Left, Right};
    return static_cast<int>(std::ranges::find(kOrder, side) - kOrder.begin());
}

}  // namespace

Side ToBaseDirection(PointDirection point) { return PointDirectionBaseConvert.at(static_cast<int>(point)); }

Side Reverse(Side point) { return ReversePointDirectionBase.at(static_cast<int>(point)); }

PointDirection Reverse(PointDirection point) {
    const int sides = static_cast<int>(point);
    if (!HasIndex(CountBitMask, sides) || CountBitMask[sides] == 3) {
        throw std::out_of_range(fmt::format("point is out of range: {}", sides));
    }
    // Two quarter turns swap opposite bits: top and right, 3, become bottom and left, 12. An
    // opposite pair maps to itself.
    return static_cast<PointDirection>(RotateBitmask(sides, 2));
}

bool IsOpposite(PointDirection point, PointDirection point2) {
    return (point | point2) == Vertical || (point | point2) == Horizontal;
}

bool IsSameLine(PointDirection point, PointDirection point2) { return point == point2 || IsOpposite(point, point2); }

PointDirection ToPointDirection(Point thisPoint) {
    if (!thisPoint.IsInRange(-1, 1)) {
        Log::Error("Undefined Direction");
        return None;
    }
    // Each axis is looked up alone because GetDirection knows no corners: (1, 1) becomes Right |
    // Top, and (0, 0) stays None.
    return Point::GetDirection({}, Point(thisPoint.col, 0)) | Point::GetDirection({}, Point(0, thisPoint.row));
}

std::optional<Point> PointInDirection(Point point, PointDirection direction) {
    switch (direction) {
        case Top: return point + Point::Top();
        case Right: return point + Point::Right();
        case Bottom: return point + Point::Bottom();
        case Left: return point + Point::Left();
        default: Log::Error("direction it not valid"); return std::nullopt;
    }
}

Point ToPoint(int index, int nCols) { return {SafeModulo(index, nCols), FloorDivide(index, nCols)}; }

PointParameter ToPoint3(int i, int column, int row) {
    const int layerSize = column * row;
    // With 3 columns and 2 rows a layer holds 6 cells, so 17 is position 5 of layer 2, which is
    // cell (2, 1).
    return {ToPoint(SafeModulo(i, layerSize), column), FloorDivide(i, layerSize)};
}

PointParameter ToPoint3(int i, Vec2Int size) { return ToPoint3(i, size.x, size.y); }

Point RotatePoint(Point originPoint, int rotateAngle, int nUnit) {
    if (!IsTurn(rotateAngle)) return originPoint;
    // On a board of 5, the top left cell (0, 4) moves to the top right, (4, 4).
    for (int i = 0; i < rotateAngle; ++i) originPoint = {originPoint.row, nUnit - 1 - originPoint.col};
    return originPoint;
}

int RotateIndex(int originIndex, int rotateAngle, int nUnit) {
    return ToIndex(RotatePoint(ToPoint(originIndex, nUnit), rotateAngle, nUnit), nUnit);
}

int RotateBitmask(int originBitmask, int rotateAngle) {
    if (!IsTurn(rotateAngle)) return originBitmask;
    if (!std::in_range<std::uint8_t>(originBitmask)) throw std::overflow_error("a side mask must fit in a byte");
    const int sides = originBitmask & kAllSides;
    // Bits shifted out at the low end come back at the top: mask 3 turned once is 1 | 24, cut to
    // four bits, which gives 9.
    return (sides >> rotateAngle | sides << (kSideCount - rotateAngle)) & kAllSides;
}

void Rotate90(Point& point, int nRotate) {
    // Whole turns drop out, so 5 acts as 1, unlike in RotatePoint, where 5 turns nothing.
    for (int i = 0; i < nRotate % kSideCount; ++i) point = {point.row, -point.col};
}

void Rotate90(PointPoint& point, int nRotate) {
    // The first cell is turned in place, but this is a copy of the second and has to be written
    // back to its fields.
    Point second = point.Point2Get();
    Rotate90(point.Point1(), nRotate);
    Rotate90(second, nRotate);
    point.col2 = second.col;
    point.row2 = second.row;
}

Vec3 Rotate90Xz(Vec3 point, int nRotate) {
    for (int i = 0; i < nRotate % kSideCount; ++i) point = {point.z, 0, -point.x};
    // The height is dropped even when there is no turn to make.
    return {point.x, 0, point.z};
}

bool IsEven(std::optional<Point> point) { return !point || point->col % 2 == (point->row & 1); }

float GetDuration(Point point, Vec2 pos, float timePerStep) {
    return glm::distance(Vec2(point.GetPos()), pos) / Point::PointSize * timePerStep;
}

PointMove ToPointMove(Point point, PointMoveType moveType, std::optional<Point> from, float delay) {
    PointMove move(point, moveType);
    move.From = from;
    move.Delay = delay;
    return move;
}

// A neighbour that is this same cell or more than one step away gives None and is treated as
// missing. Corners and two equal sides end in the logged error and an empty path.
PointDirectionMove GetDirectionMove(Point thisPoint, std::optional<Point> previousPoint, std::optional<Point> nextPoint,
                                    float curveAnchorRate) {
    const PointDirection in = previousPoint ? ToPointDirection(*previousPoint - thisPoint) : None;
    const PointDirection out = nextPoint ? ToPointDirection(*nextPoint - thisPoint) : None;
    if (previousPoint || nextPoint) {
        if (in == None) return {thisPoint, out, false, curveAnchorRate};
        // Half paths are laid from the centre outwards, so arriving from a side means running one
        // in reverse.
        if (out == None) return {thisPoint, in, true, curveAnchorRate};
        if (in != out && IsSingleSide(in) && IsSingleSide(out)) {
            // Coming from below and leaving to the right ranks 0 against 3 and runs forwards; the
            // opposite trip runs reversed on the same curve.
            return {thisPoint, in | out, StartRank(in) > StartRank(out), curveAnchorRate};
        }
    }
    Log::Error("Invalid input");
    return {thisPoint, None, false};
}

}  // namespace Orvik::PointExtension
