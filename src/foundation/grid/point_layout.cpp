/*
 * Places cells of the square, hexagonal and triangular layouts in space and measures steps between
 * them. Positions come from one formula per layout, with cell (0, 0) at the origin except in the
 * argument-free GetPos. Distances go through GetWorldToRelative, which uses ParityCorrection to
 * remove the dependence on the starting row or column, and then through Magnitude or Range.
 * GetBoardCenteredPosition reuses the position formulas to find the shift that centres a board.
 */
#include "foundation/grid/point.h"

namespace Orvik {

namespace {

constexpr float kTriangleWidth = 0.495f;
constexpr float kTriangleHeight = 0.863f;

// Testing the low bit also works for negative lines, where -3 % 2 would be -1.
bool IsOdd(int value) { return (value & 1) != 0; }

float HalfIfOdd(int line, float distance) { return IsOdd(line) ? 0.5f * distance : 0; }

// Being noreturn, it can end a function that returns a value without a return statement after it.
[[noreturn]] void RejectLayout(std::string_view argument, PointType type) {
    throw std::out_of_range(fmt::format("{} is out of range: {}", argument, EnumName(type)));
}

/// What normalises `offset` when it is taken from `from`.
Point ParityCorrection(Point from, Point offset, PointType type) {
    switch (type) {
        case PointType::Square:
        case PointType::Triangle: return {};
        // Seen from (2, 2), the upper right neighbour is (2, 3), an offset of (0, 1); from (2, 3)
        // it is (3, 4), an offset of (1, 1). Adding 1 to the column in the even row makes both (1,
        // 1).
        case PointType::HexaHorizontal: return {!IsOdd(from.row) && IsOdd(offset.row), 0};
        case PointType::HexaHorizontal2: return {IsOdd(from.row) && IsOdd(offset.row), 0};
        case PointType::HexaVertical: return {0, !IsOdd(from.col) && IsOdd(offset.col)};
        case PointType::HexaVertical2: return {0, IsOdd(from.col) && IsOdd(offset.col)};
    }
    RejectLayout("pointType", type);
}

/// Each line of hexagons that is crossed also covers half a cell along the lines.
int HexagonSteps(int along, int across) {
    // Seen from a shifted line, an odd line lies half a cell back, so a negative offset reaches
    // half a cell further and is rounded up. For (-1, 1) that makes 2 cells and 1 line: 1 + max(0,
    // 2 - 1) = 2 steps.
    const int cells = std::abs(along) + (along < 0 && IsOdd(across));
    const int lines = std::abs(across);
    return lines + std::max(0, cells - (lines + 1) / 2);
}

}  // namespace

Vec3 Point::GetPos() const {
    // With 5 columns, indexes 0, 2 and 4 land at -2, 0 and 2.
    const auto centred = [](int index, int total) { return (index - total * 0.5f) * PointSize + PointSize * 0.5f; };
    return {centred(col, TotalCols), centred(row, TotalRows), 0};
}

Vec3 Point::GetPos(PointType pointType, float distance) const {
    switch (pointType) {
        case PointType::Square: return GetPos(distance);
        case PointType::HexaHorizontal: return GetPosHexaHorizontal(distance);
        case PointType::HexaVertical: return GetPosHexaVertical(distance);
        case PointType::Triangle: return GetPosTriangle(distance);
        case PointType::HexaHorizontal2: return GetPosHexaHorizontal2(distance);
        case PointType::HexaVertical2: return GetPosHexaVertical2(distance);
    }
    Log::Error("Not implement for this PointType : " + EnumName(pointType));
    return Vec3(0);
}

Vec3 Point::GetPos(const PointSetting& pointSetting) const {
    // The binding depends on PointSetting holding exactly the type and the distance, in that
    // order. Layouts other than Square ignore distance.y.
    const auto [type, distance] = pointSetting;
    return type == PointType::Square ? GetPos(distance.x, distance.y) : GetPos(type, distance.x);
}

Vec3 Point::GetDefaultPos(PointType pointType) const {
    return pointType == PointType::Square ? GetPos() : GetPos(pointType, PointSize);
}

Vec3 Point::GetPosHexaHorizontal(float distance) const {
    // Half a cell sideways and HexaRate upwards put the neighbours in the next row about one
    // distance away, like those in the same row. Cell (3, 1) at distance 2 lies at x = 7, y =
    // 1.73208.
    return {col * distance + HalfIfOdd(row, distance), row * distance * HexaRate, 0};
}

Vec3 Point::GetPosHexaHorizontal2(float distance) const {
    return {col * distance - HalfIfOdd(row, distance), row * distance * HexaRate, 0};
}

Vec3 Point::GetPosHexaVertical(float distance) const {
    return {col * distance * HexaRate, row * distance + HalfIfOdd(col, distance), 0};
}

Vec3 Point::GetPosHexaVertical2(float distance) const {
    return {col * distance * HexaRate, row * distance - HalfIfOdd(col, distance), 0};
}

Vec3 Point::GetPosTriangle(float distance) const {
    // Triangles pointing up and down alternate along a row and interlock, so columns are about
    // half a distance apart and no line is shifted.
    return {col * distance * kTriangleWidth, row * distance * kTriangleHeight, 0};
}

Vec3 Point::GetPosXz(PointType pointType, float distance) const {
    const Vec3 flat = GetPos(pointType, distance);
    return {flat.x, 0, flat.y};
}

Point Point::WorldToDirectionPoint(Vec2 pos1, Vec2 pos2, Vec2 clamp) {
    const Vec2 delta = pos1 - pos2;
    // Rounds to the nearest cell: a gap of 2.6 with cells of size 1 counts as 3.
    return {RoundToInt(SafeDivide(delta.x, clamp.x)), RoundToInt(SafeDivide(delta.y, clamp.y))};
}

Point Point::GetWorldToRelative(PointType pointType, Point worldPoint) const {
    const Point offset = worldPoint - *this;
    return offset + ParityCorrection(*this, offset, pointType);
}

Point Point::GetRelativeToWorld(Point relativePoint, PointType pointType) const {
    // Exactly undoes GetWorldToRelative. The correction depends on the parity of one coordinate
    // and changes the other, so it comes out the same from the normalised offset as from the raw
    // one.
    return *this + relativePoint - ParityCorrection(*this, relativePoint, pointType);
}

// Expects an offset already normalised by GetWorldToRelative. From an even row in HexaHorizontal,
// the raw offset (1, 1) would count as 1 step, while its normalised form (2, 1) gives the correct
// 2.
int Point::Magnitude(PointType type) const {
    switch (type) {
        case PointType::Square: return StepDistance(Zero());
        case PointType::HexaHorizontal:
        case PointType::HexaHorizontal2: return HexagonSteps(col, row);
        case PointType::HexaVertical:
        case PointType::HexaVertical2: return HexagonSteps(row, col);
        case PointType::Triangle: return -1;
    }
    RejectLayout("type", type);
}

int Point::Range(PointType type) const {
    switch (type) {
        case PointType::Square: return Step();
        case PointType::Triangle:
        case PointType::HexaHorizontal2:
        case PointType::HexaVertical2: return -1;
        default: RejectLayout("type", type);
    }
}

int Point::StepDistance(Point other, PointType pointType) const {
    return GetWorldToRelative(pointType, other).Magnitude(pointType);
}

int Point::MaxStepDistance(std::span<const Point> others, PointType pointType) const {
    // Starting at 0 means that an empty list gives 0, and so does Triangle, whose distances are
    // -1.
    int largest = 0;
    for (const Point other : others) largest = std::max(largest, StepDistance(other, pointType));
    return largest;
}

int Point::MinRange(std::span<const Point> others, PointType pointType) const {
    // An empty list returns this maximum, so callers must not take it for a real ring.
    int smallest = std::numeric_limits<int>::max();
    for (const Point other : others) {
        smallest = std::min(smallest, GetWorldToRelative(pointType, other).Range(pointType));
    }
    return smallest;
}

namespace PointGetPosition {

Vec3 GetBoardCenteredPosition(PointType pointType, int totalCols, int totalRows, float distanceX, float distanceY) {
    // Measures from the first cell centre to the last, along row 0 and column 0, so the half-cell
    // shift of odd lines is not counted. A square 5 by 5 board at distance 1 gives (-2, -2), and
    // an empty board gives no shift because of the clamp to 0.
    const float width = Point(std::max(totalCols - 1, 0), 0).GetPos(pointType, distanceX).x;
    const float height = Point(0, std::max(totalRows - 1, 0)).GetPos(pointType, distanceY).y;
    return {-0.5f * width, -0.5f * height, 0};
}

Vec3 GetBoardCenteredPosition(PointType pointType, Vec2Int size, float distanceX, float distanceY) {
    return GetBoardCenteredPosition(pointType, size.x, size.y, distanceX, distanceY);
}

Vec3 GetBoardCenteredPosition(PointType pointType, Vec2Int size, Vec2 distance) {
    return GetBoardCenteredPosition(pointType, size, distance.x, distance.y);
}

Vec3 GetBoardCenteredPosition(const PointSetting& setting, Vec2Int size) {
    return GetBoardCenteredPosition(setting.pointType, size, setting.distance);
}

}  // namespace PointGetPosition

}  // namespace Orvik
