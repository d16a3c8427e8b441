/*
 * Works out which cells border a given cell in the square, hexagonal and triangular layouts, and
 * builds a hexagon-shaped mask. The neighbour queries all end in `CellsAt`, which adds offsets to
 * the centre and drops the cells outside the grid, so a cell on an edge gets fewer neighbours.
 * Results keep the order in which the offsets are listed.
 */
#include "foundation/collections/grid_helpers.h"
#include "foundation/grid/point.h"

namespace Orvik {

const std::array<Point, 4> Point::SquareAroundPoints{Right(), Bottom(), Left(), Top()};
const std::array<Point, 6> Point::HorizontalHexaAroundPoints{Right(), BottomRight(), Bottom(),
                                                             Left(),  Top(),         TopRight()};
const std::array<Point, 6> Point::VerticalAroundPoints{Bottom(), Top(), TopLeft(), TopRight(), Left(), Right()};
const std::array<Point, 3> Point::TriangleAroundPoints{Right(), Bottom(), Left()};

namespace {

bool IsInside(Point cell, int sizeX, int sizeY) {
    return cell.col >= 0 && cell.col < sizeX && cell.row >= 0 && cell.row < sizeY;
}

Sequence<Point> CellsAt(Point centre, std::vector<Point> offsets, int sizeX, int sizeY) {
    // Counted before the lambda moves the vector. Function arguments have no fixed order of
    // evaluation, so counting inside the call could see an emptied vector.
    const int count = Count(offsets);
    return Sequence<Point>::Pick(count, [centre, offsets = std::move(offsets)](int i) { return centre + offsets[i]; })
        .Where([=](Point cell) { return IsInside(cell, sizeX, sizeY); });
}

}  // namespace

std::span<const Point> Point::OneStepAroundRelativePoints(PointType pointType) {
    switch (pointType) {
        case PointType::Square: return SquareAroundPoints;
        case PointType::HexaHorizontal:
        case PointType::HexaHorizontal2: return HorizontalHexaAroundPoints;
        case PointType::HexaVertical:
        case PointType::HexaVertical2: return VerticalAroundPoints;
        case PointType::Triangle: return TriangleAroundPoints;
    }
    // Reached only by a value outside the named layouts, which an enumeration can still hold.
    throw std::out_of_range("there is no such cell layout");
}

Grid<bool> Point::CreateIsoscelesHexangonMap(int unit) {
    // A `unit` of 3 gives radius 2 and a 5 by 5 map centred on (2, 2). `unit` must be at least 1,
    // since 0 would ask for a size of -1.
    const int radius = unit - 1;
    const Point centre(radius, radius);
    Grid<bool> map(2 * radius + 1, 2 * radius + 1);
    for (const Point cell : MyArrayExtensions::GetPoints(map)) {
        map[cell] = centre.StepDistance(cell, PointType::HexaHorizontal) <= radius;
    }
    return map;
}

Sequence<Point> Point::GetAroundPoints(int sizeX, int sizeY) const {
    constexpr auto kOffsets = ListAdjacent();
    return CellsAt(*this, {kOffsets.begin(), kOffsets.end()}, sizeX, sizeY);
}

Sequence<Point> Point::GetAroundPoints(int sizeX, int sizeY, PointType pointType) const {
    // Triangles alternate in orientation, so a cell with an odd `Sum()` has its vertical neighbour
    // on the other side.
    const bool upsideDown = pointType == PointType::Triangle && Sum() % 2 != 0;
    std::vector<Point> offsets;
    for (Point relative : OneStepAroundRelativePoints(pointType)) {
        // `relative` is a copy, so the shared table is not changed.
        if (upsideDown) relative.row = -relative.row;
        // The conversion yields a cell of the grid; taking this cell away leaves the offset that
        // `CellsAt` adds back.
        offsets.push_back(GetRelativeToWorld(relative, pointType) - *this);
    }
    return CellsAt(*this, std::move(offsets), sizeX, sizeY);
}

Sequence<Point> Point::GetAdjacents(int sizeX, int sizeY) const {
    return CellsAt(*this, {Left(), Right(), Bottom(), Top()}, sizeX, sizeY);
}

std::vector<Point> Point::GetHorizonalHexaAdjacents(int totalCol, int totalRow) const {
    // Odd rows lean towards higher columns: (2, 3) gets (3, 2) and (3, 4), while (2, 2) gets (1,
    // 1) and (1, 3). Comparing with 0 also handles negative odd rows, whose remainder is -1.
    const int slant = row % 2 != 0 ? 1 : -1;
    return CellsAt(*this, {Left(), Right(), Bottom(), Top(), {slant, -1}, {slant, 1}}, totalCol, totalRow).ToList();
}

std::vector<Point> Point::GetVerticalHexaAdjacents(int totalCol, int totalRow) const {
    // The same by column: (3, 2) gets (2, 3) and (4, 3), while (2, 2) gets (1, 1) and (3, 1).
    const int slant = col % 2 != 0 ? 1 : -1;
    return CellsAt(*this, {Bottom(), Top(), {-1, slant}, {1, slant}, Left(), Right()}, totalCol, totalRow).ToList();
}

std::vector<Point> Point::GetTriangleAdjacents(int totalCol, int totalRow) const {
    return GetAroundPoints(totalCol, totalRow, PointType::Triangle).ToList();
}

}  // namespace Orvik
