/*
 * Checks the cell type Point with its layouts, neighbourhoods, directions, quarter turns and
 * stored records. One test compares the neighbour rules with world positions for each pair of
 * cells on a board; the others use values worked out by hand. Quarter turns go clockwise, so (2,
 * 1) becomes (1, -2). Bad input has two outcomes that callers must tell apart: some calls log and
 * return a fallback, others throw std::out_of_range.
 */
#include "foundation/grid/point.h"

#include "foundation/collections/grid_helpers.h"
#include "foundation/grid/point_extension.h"
#include "foundation/grid/point_lists.h"
#include "support/engine/vector_matchers.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using namespace PointExtension;
using enum PointType;
using Cells = std::vector<Point>;
using PointTest = WorldTest;

TEST_F(PointTest, LayoutsPlaceCells) {
    // Without a layout, positions are measured from cell (2, 2): 0 - 2 = -2 and 4 - 2 = 2.
    EXPECT_THAT(Point(0, 4).GetPos(), IsAbout(Vec3(-2, 2, 0)));
    // Odd rows are moved half a cell to the right, and -1 has to count as odd too, although its
    // remainder in C++ is negative. HexaHorizontal2 moves them to the left instead.
    EXPECT_THAT(Point(0, -1).GetPos(HexaHorizontal, 1), IsAbout(Vec3(0.5f, -0.86604f, 0)));
    EXPECT_THAT(Point(0, 1).GetDefaultPos(HexaHorizontal2), IsAbout(Vec3(-0.5f, 0.86604f, 0)));
    // The width of 2 scales both axes and the 9 has no effect: x is 2 * 0.86604, and y is 2 * 1.5
    // because odd columns sit half a cell higher.
    EXPECT_THAT(Point(1, 1).GetPos({HexaVertical, {2, 9}}), IsAbout(Vec3(1.73208f, 3, 0)));
    EXPECT_THAT(Point(2, 1).GetPosXz(Triangle, 1), IsAbout(Vec3(0.99f, 0, 0.863f)));
    // The 5 x 3 board is centred on the origin, so its first cell lies at -(5 - 1) / 2 and -(3 -
    // 1) / 2.
    EXPECT_THAT(PointGetPosition::GetBoardCenteredPosition({Square, {1, 1}}, Grid<int>(5, 3)),
                IsAbout(Vec3(-2, -1, 0)));
    EXPECT_EQ(Point::WorldToDirectionPoint({2.5f, -1.5f}, {}, {1, 1}), Point(2, -2));
    // A cell size of zero gives the zero point instead of a division by zero.
    EXPECT_EQ(Point::WorldToDirectionPoint({0, 1}, {}, {0, 0}), Point::Zero());

    // An unknown layout is logged and gives the origin here, while Magnitude throws for it.
    EXPECT_EQ(Point::One().GetPos(PointType(9), 1), Vec3(0));
    EXPECT_EQ(Log::CountOf("Not implement for this PointType : 9"), 1);
    EXPECT_THROW(Point::One().Magnitude(PointType(9)), std::out_of_range);
    EXPECT_THROW(Point::One().MinRange(Cells{{}}, HexaVertical), std::out_of_range);
}

// World positions serve as the reference: two cells are neighbours when their centres are one
// spacing apart. Step distance, relative coordinates and the neighbour list must all agree with
// that, on even and odd rows and columns and at the edges of the board.
TEST_F(PointTest, NeighboursAreTheCellsThatLieOneSpacingAway) {
    const Grid<int> board(6, 5);
    for (const PointType layout : {Square, HexaHorizontal, HexaVertical, HexaHorizontal2, HexaVertical2}) {
        for (const Point cell : MyArrayExtensions::GetPoints(board)) {
            Cells touching;
            for (const Point other : MyArrayExtensions::GetPoints(board)) {
                // The tolerance is needed because hexagonal rows use 0.86604 for half the root of
                // 3, so a slanted neighbour isn't exactly 1 away.
                const bool touches =
                    std::abs(glm::distance(cell.GetPos(layout, 1), other.GetPos(layout, 1)) - 1) < 0.01f;
                if (touches) touching.push_back(other);
                ASSERT_EQ(cell.StepDistance(other, layout) == 1, touches);
                // The offsets to a neighbour depend on whether the row or column is odd, so the
                // way there and the way back use different rules and are compared.
                ASSERT_EQ(cell.StepDistance(other, layout), other.StepDistance(cell, layout));
                // Going to relative coordinates and back must return the same cell.
                ASSERT_EQ(cell.GetRelativeToWorld(cell.GetWorldToRelative(layout, other), layout), other);
            }
            ASSERT_THAT(cell.GetAroundPoints(board, layout).ToList(), testing::UnorderedElementsAreArray(touching));
        }
    }
}

TEST_F(PointTest, EachKindOfNeighbourhoodHasItsOwnOrder) {
    const Point centre(1, 1);
    // The same four cells come as left, right, below, above here, and as right, below, left, above
    // from GetAroundPoints. Code that takes the first match depends on this order.
    EXPECT_EQ(centre.GetAdjacents(3).ToList(), (Cells{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(centre.GetAroundPoints(3, Square).ToList(), (Cells{{2, 1}, {1, 0}, {0, 1}, {1, 2}}));
    // Row 0 isn't shifted, so its upper neighbours are columns 0 and 1; the two below lie off the
    // board and are left out.
    EXPECT_EQ(Point(1, 0).GetAroundPoints(3, HexaHorizontal).ToList(), (Cells{{2, 0}, {0, 0}, {0, 1}, {1, 1}}));
    // Row 1 is shifted to the right, so the neighbours above and below are columns 2 and 3, and
    // column 3 is off the board.
    EXPECT_EQ(Point(2, 1).GetHorizonalHexaAdjacents(Grid<int>(3, 3)), (Cells{{1, 1}, {2, 0}, {2, 2}}));
    EXPECT_EQ(centre.GetVerticalHexaAdjacents(3, 3), (Cells{{1, 0}, {1, 2}, {0, 2}, {2, 2}, {0, 1}, {2, 1}}));
    // A triangle has a single neighbour above or below it. Where col + row is even, as here, it is
    // the one below; at (1, 0) it is the one above.
    EXPECT_EQ(centre.GetTriangleAdjacents(3, 3), (Cells{{2, 1}, {1, 0}, {0, 1}}));
    EXPECT_EQ(Point(1, 0).GetTriangleAdjacents(3, 3), (Cells{{2, 0}, {1, 1}, {0, 0}}));
    EXPECT_EQ(MyArrayExtensions::MyPoints(Point::CreateIsoscelesHexangonMap(2), std::logical_not()),
              (Cells{{0, 0}, {0, 2}}));
}

TEST_F(PointTest, FilteredNeighboursSeeTheMapAsItIsOnEachPass) {
    Grid<bool> ignore(2, 2);
    Grid<int> map(2, 2);
    // Neither sequence holds results: both look at their grid again on each pass, so the grids
    // must outlive them.
    const Sequence<Point> open = Point::Zero().GetAroundPoints(ignore, Square);
    const Sequence<Point> positive = Point::Zero().GetAdjacents(map, [](int value) { return value > 0; });
    EXPECT_EQ(open.ToList(), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(positive.ToList(), Cells());

    ignore.At(1, 0) = true;
    map.At(1, 0) = 3;
    EXPECT_EQ(open.ToList(), (Cells{{0, 1}}));
    EXPECT_EQ(positive.ToList(), (Cells{{1, 0}}));
    // The filter grid is smaller than the map, so looking up the neighbour (1, 0) in it throws.
    EXPECT_THROW(Point::Zero().GetAdjacents(map, Grid<bool>(1, 1)).ToList(), std::out_of_range);
}

TEST_F(PointTest, SidesConvertAndReverse) {
    using enum PointDirection;
    EXPECT_EQ(Point::GetDirection({1, 1}, Point(1, 2)), Top);
    EXPECT_EQ(Point(1, 1).SubAsBitmask({1, 2}), 4);
    EXPECT_EQ(Reverse(TopRight), BottomLeft);
    // Vertical holds two opposite sides, so reversing it gives the same pair.
    EXPECT_EQ(Reverse(Vertical), Vertical);
    EXPECT_EQ(Reverse(ToBaseDirection(Left)), PointDirectionBase::Right);
    // Three sides at once have no opposite.
    EXPECT_THROW(Reverse(Top | Horizontal), std::out_of_range);
    EXPECT_THROW(Reverse(PointDirectionBase::Undefined), std::out_of_range);
    EXPECT_EQ(ToPointDirection({1, -1}), BottomRight);
    EXPECT_EQ(ToPointDirection({0, 0}), None);
    EXPECT_EQ(ToPointDirection({2, 0}), None);
    EXPECT_EQ(Log::CountOf("Undefined Direction"), 1);
    EXPECT_FALSE(PointInDirection({}, Vertical));
    EXPECT_TRUE(IsEven(Point(3, 1)) && IsEven(Point(-2, 2)) && !IsEven(Point(-3, 1)));
}

TEST_F(PointTest, CellsAndSideMasksTurnTogether) {
    const Point centre(1, 1);
    // Angles are counts of quarter turns; 4 is a full turn and must act like 0. Turning the side's
    // bit has to match turning the cell about the middle of the 3 x 3 board.
    for (int angle = 0; angle <= 4; ++angle) {
        for (const Point side : centre.GetAdjacents(3)) {
            EXPECT_EQ(RotateBitmask(centre.SubAsBitmask(side), angle),
                      centre.SubAsBitmask(RotatePoint(side, angle, 3)));
        }
    }
    // Indices run row by row, so 0 is the lower left cell; a clockwise turn takes it to the upper
    // left, index 2 * 3 = 6.
    EXPECT_EQ(RotateIndex(0, 1, 3), 6);
    EXPECT_EQ(RotateBitmask(17, 0), 17);
    // The height of 5 is dropped, and the x axis turns to negative z.
    EXPECT_EQ(Rotate90Xz({1, 5, 0}, 1), Vec3(0, 0, -1));
    // One layer has 2 * 3 = 6 cells: 13 = 2 * 6 + 1, so layer 2, row 0, column 1. The comparison
    // with a Point doesn't cover the layer, which is why z is checked by itself.
    EXPECT_EQ(ToPoint3(13, 2, 3), Point(1, 0));
    EXPECT_EQ(ToPoint3(13, 2, 3).z(), 2);
}

TEST_F(PointTest, APathThroughACellRunsFromThePreviousSideToTheNext) {
    const Point centre(2, 2);
    // A missing end stands for a path that begins or stops in the middle of the cell.
    const std::vector<std::optional<Point>> ends{Point(1, 2), Point(3, 2), Point(2, 1), Point(2, 3), std::nullopt};
    for (const auto& previous : ends) {
        for (const auto& next : ends) {
            const PointDirectionMove move = GetDirectionMove(centre, previous, next);
            EXPECT_EQ(move.Direction == PointDirection::None, previous == next);
            // Equal ends, two missing ones included, make no path. Each of the five is logged
            // once, as counted after the loops.
            if (previous == next) continue;
            // The centre is the origin of GetPos, so half of a neighbour's position is the middle
            // of the shared side. Progress beyond 1 stays at the end of the path.
            EXPECT_THAT(move.GetPos(0), IsAbout(previous.value_or(centre).GetPos() / 2.0f));
            EXPECT_THAT(move.GetPos(1.5f), IsAbout(next.value_or(centre).GetPos() / 2.0f));
        }
    }
    EXPECT_EQ(Log::CountOf("Invalid input"), Count(ends));

    const PointDirectionMove turn = GetDirectionMove(centre, Point(3, 2), Point(2, 3));
    // The turn from right to top is marked as reversed, yet its positions must still run from the
    // previous side to the next.
    EXPECT_TRUE(turn.Reverse);
    EXPECT_THAT(turn.GetPos(0.5f), IsAbout(Vec3(0.1f, 0.1f, 0)));
    EXPECT_EQ(turn.GetSpeedRate(), 0.9f);
}

TEST_F(PointTest, ParametersHoldFlagsAndThousandths) {
    PointParameter parameter(1, 2, 0.0015f, -1.2345f);
    // Floats are stored as whole thousandths, cut off towards zero: 1.5 becomes 1 and -1234.5
    // becomes -1234.
    EXPECT_EQ(parameter.Vec2(), Vec2Int(1, -1234));
    EXPECT_TRUE(PointParameter(0, 0, false, true).BoolValue2());
    parameter.Set(2, 2);
    EXPECT_FALSE(parameter.BoolValue3());
    EXPECT_EQ(parameter[2], 2);
    // An index out of range is logged and gives the smallest int, without an exception.
    EXPECT_EQ(parameter[4], std::numeric_limits<int>::min());
    EXPECT_EQ(Log::CountOf("out of range"), 1);
    EXPECT_EQ(parameter, Point(1, 2));
}

TEST_F(PointTest, CopiesOfAMapDropKeysAndShareSpawns) {
    MapListPoint source;
    ASSERT_TRUE(OverwriteFromJson(
        source, R"({"map":{"points":[{"col":2,"row":1,"enumType":16,"value":7}]},"spawns":[{"col":3}]})"));
    const MapListPoint copy = source.Clone();
    // The clone keeps the value but loses the enumType that was read as 16.
    EXPECT_EQ(copy.map.points.at(0).enumType, BuiltInEnumType::NONE);
    EXPECT_EQ(copy.map.points.at(0).value, 7);
    EXPECT_EQ(copy.spawns.at(0), source.spawns.at(0));
    // Five quarter turns act as one; a negative count leaves the point as it was.
    EXPECT_EQ(source.map.Rotate(5).points.at(0), Point(1, -2));
    EXPECT_EQ(source.map.Rotate(-1).points.at(0), Point(2, 1));

    const ListPointPoint pairs{{}, {{{{1, 0}, 0, 2}}}};
    EXPECT_EQ(pairs.Rotate(1).points.at(0).Point2Get(), Point(2, 0));
}

TEST_F(PointTest, AnArrayOfCellsAppendsAndClonesWithoutAParameter) {
    ArrayPoint cells(Cells{{1, 2}});
    // An index beyond the end appends one cell without filling a gap, so this becomes index 1, and
    // cells[2] below is still out of range.
    cells.SetPoint(10, {3, 4});
    cells.SetPoint(0, {5, 6});
    EXPECT_EQ(ToJson(cells.Clone()), R"({"parameter":null,"cols":[5,3],"rows":[6,4]})");
    EXPECT_THROW(cells[2], std::out_of_range);
}

}  // namespace
}  // namespace Orvik
