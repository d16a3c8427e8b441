/*
 * Hashes cells, tests their ranges, and names the side an offset points to. The side queries build
 * on one another: SubAsBitmask calls GetDirection, which looks up the index that
 * ToFourDirectionIndex returns.
 */
#include "foundation/grid/point.h"

namespace Orvik {

ENGINE_REGISTER(Point, PointSetting);
ENGINE_REGISTER_ENUMS(PointType, PointDirection, PointDirectionBase);

std::size_t Point::GetHashCode() const {
    // Without the 32-bit cast a negative row would sign-extend and overwrite the column's half.
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(col) << 32 | static_cast<std::uint32_t>(row));
}

bool Point::IsInRange(int rangeFrom, int rangeTo) const {
    return std::min(col, row) >= rangeFrom && std::max(col, row) <= rangeTo;
}

bool Point::IsInRange(int unit) const { return std::min(col, row) >= 0 && std::max(col, row) < unit; }

int Point::ToFourDirectionIndex() const {
    if (*this == Left()) return 0;
    if (*this == Top()) return 1;
    if (*this == Right()) return 2;
    return *this == Bottom() ? 3 : -1;
}

PointDirection Point::GetDirection(Point from, std::optional<Point> to) {
    using enum PointDirection;
    // The order must match the indexes of ToFourDirectionIndex.
    constexpr std::array kSides{Left, Top, Right, Bottom};
    const int side = to ? (*to - from).ToFourDirectionIndex() : -1;
    return side < 0 ? None : kSides[side];
}

int Point::SubAsBitmask(Point other) const {
    // From (2, 2) to (2, 3) the offset is (0, -1), which gives the bottom bit.
    return static_cast<int>(GetDirection(Zero(), Point(other.col - col, row - other.row)));
}

std::string Point::toString() const { return fmt::format("{}/{}", col, row); }

void Point::Print() const { Log::Info("Point: " + toString()); }

}  // namespace Orvik
