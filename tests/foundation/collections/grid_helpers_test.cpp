/*
 * Checks the grid and list helpers on small grids whose numbers name their own cell: 21 sits in
 * column 2, row 1. Walks over a grid go column by column while flat arrays run row by row, so the
 * order of an expected list depends on the helper. Bad input is checked by its outcome, which may
 * be an empty result, a default value or an exception, and in places by the logged message as
 * well.
 */
#include "foundation/collections/grid_helpers.h"

#include "support/engine/world_test.h"

namespace Orvik::MyArrayExtensions {
namespace {

using testing::ElementsAre;
using GridHelpersTest = WorldTest;

/// Each cell holds 10 times its column plus its row.
Grid<int> Numbered(int cols, int rows) {
    Grid<int> grid(cols, rows);
    MyForeach2D(grid, [&](int col, int row, int) { grid.At(col, row) = 10 * col + row; });
    return grid;
}

struct Piece : Component, IPointItem {
    // The return type needs its namespace because the method's own name hides the type inside the
    // struct.
    Orvik::Point Point() const override { return {1, 0}; }
};

TEST_F(GridHelpersTest, WalksGoByColumnAndFlatArraysByRow) {
    const Grid<int> grid = Numbered(3, 2);
    EXPECT_EQ(ConvertToString(grid, "Walk"), "Walk:0,1,10,11,20,21");
    EXPECT_EQ(ConvertToString(MyPoints(grid), ""), ":0/0,0/1,1/0,1/1,2/0,2/1");
    EXPECT_THAT(To1DArray(grid), ElementsAre(0, 10, 20, 1, 11, 21));
    EXPECT_EQ(To2D(To1DArray(grid), 3, 2), grid);
    MyForeach2D(To1DArray(grid), 3, [&](Point cell, int value) { EXPECT_EQ(grid[cell], value); });

    std::vector<int> visited;
    // The random walk changes the order alone: each value still turns up exactly once.
    MyRandomForeach(grid, [&](int value) { visited.push_back(value); });
    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(grid));
}

TEST_F(GridHelpersTest, WrongSizesAndCellsAreReported) {
    EXPECT_FALSE(To2D(std::vector<bool>(7), 3, 2));
    EXPECT_EQ(Log::CountOf("Length of array is not equal 7 != 3 * 2"), 1);
    // Unlike To2D, To2DArray takes no row count and works it out as 7 / 3 = 2, so the seventh
    // element is dropped without an error.
    EXPECT_EQ(To2DArray(std::vector<int>(7), 3), Grid<int>(3, 2));
    EXPECT_THROW(GetDiagonal1(Numbered(2, 2), {2, 2}), std::out_of_range);
    EXPECT_EQ(Log::CountOf("2/2 out of array"), 1);
    // A cell outside the grid yields the default value here, where GetDiagonal1 throws.
    EXPECT_EQ(GetAtPointNull(Numbered(2, 2), {0, 2}), 0);
}

TEST_F(GridHelpersTest, LinesCrossTheGrid) {
    const Grid<int> grid = Numbered(5, 5);
    Grid<bool> marked(5, 5, true);
    EXPECT_THAT(GetRows(grid)[1], ElementsAre(1, 11, 21, 31, 41));
    EXPECT_THAT(GetCols(grid)[2], ElementsAre(20, 21, 22, 23, 24));
    // A diagonal starts at the edge of the grid, not at the given cell: (3, 1) lies on the line
    // (2, 0), (3, 1), (4, 2). The second kind falls from the upper left to the lower right.
    EXPECT_THAT(GetDiagonal1(grid, {3, 1}), ElementsAre(20, 31, 42));
    EXPECT_THAT(GetDiagonal2(grid, {1, 1}), ElementsAre(2, 11, 20));
    // Hexagonal columns zigzag. This one moves a column to the right on entering rows 2 and 4; the
    // other moves to the left on entering rows 1 and 3.
    EXPECT_THAT(GetHexaCol1(grid, marked, 3).ToList(), ElementsAre(20, 21, 32, 33, 44));
    EXPECT_THAT(GetHexaCol2(grid, marked, 3).ToList(), ElementsAre(40, 31, 32, 23, 24));
    // Clears the whole of column 1 and row 4, which share a cell: 5 + 5 - 1 = 9 cells. The
    // hexagonal row below therefore passes over 10, the cell (1, 0).
    Populate(marked, 1, 4, false);
    EXPECT_THAT(GetHexaRow(grid, marked, 0).ToList(), ElementsAre(0, 20, 30, 40));
    EXPECT_EQ(Count(marked, std::logical_not()), 9);
}

TEST_F(GridHelpersTest, EmptyCellsAreSkippedAndCounted) {
    Grid<Ref<Piece>> board(2, 2);
    const Ref<Piece> piece = Make<Piece>();
    // Accepts null as well, so the count of 1 further down shows that empty cells are left out
    // whatever the predicate says.
    const auto always = [](const Ref<Piece>&) { return true; };
    SetAtPoint(board, piece);
    EXPECT_THAT(GetArounds(board, {}, Point::ListAdjacent()).ToList(), ElementsAre(piece));
    EXPECT_EQ(CountNull(board, {}, Point::ListAdjacent()), 2);
    EXPECT_EQ(MyCount(board, {}, Point::SquareAroundPoints, always), 1);
    // Empty cells get the -1 without a call of the lambda, which would otherwise follow a null
    // reference. The piece at (1, 0) comes third because the walk goes by column.
    EXPECT_THAT(MySelect(board, [](const Ref<Piece>& p) { return p->Point().col; }, -1), ElementsAre(-1, -1, 1, -1));
    Remove(board, always);
    EXPECT_TRUE(MyAll(board, IsNull<Ref<Piece>>));

    Grid<Ref<Node>> nodes(2, 2);
    EXPECT_THROW(SetAtPoint(nodes, piece), CastError);
}

TEST_F(GridHelpersTest, MergeIsAllOrNothingAndAddMapIsNot) {
    // The points are moved to the origin: two cells in column 2 become a map of one column and two
    // rows.
    const Grid<bool> bar = ToFillMap({{2, 5}, {2, 6}});
    Grid<bool> map = To2DArray(std::vector{false, true}, 1);
    // The upper cell is taken already, so Merge fails and leaves the lower one empty. AddMap also
    // returns false, but it has filled the free cell by then.
    EXPECT_FALSE(Merge(map, bar, {}));
    EXPECT_THAT(To1DArray(map), ElementsAre(false, true));
    EXPECT_FALSE(AddMap(map, bar, {}));
    EXPECT_THAT(To1DArray(map), ElementsAre(true, true));
    // Shifted by -1, the bar lies outside the map, and that counts as a conflict too.
    EXPECT_TRUE(ConflictWith(map, ToBool(bar), {-1, 0}));

    Grid<int> numbers(1, 2, -1);
    // In a number grid, cells that hold -1 stop Merge, while AddMap writes 5 over them and reports
    // success.
    EXPECT_FALSE(Merge(numbers, ToInt(bar, 5, 0), {}));
    EXPECT_TRUE(AddMap(numbers, ToInt(bar, 5, 0), {}));
    EXPECT_THAT(numbers, ElementsAre(5, 5));
}

TEST_F(GridHelpersTest, EachCornerCodesTheFilledCellsAroundIt) {
    // In column order the corners are lower left, upper left, lower right and upper right, and
    // each sees the one cell from its opposite side.
    EXPECT_THAT(OrvikExtensions::GetMaskMap(Grid<bool>(1, 1, true)), ElementsAre(4, 2, 8, 1));
    Grid<bool> strip(2, 1);
    strip.At(0, 0) = true;
    EXPECT_THAT(OrvikExtensions::GetMaskMap(strip), ElementsAre(4, 2, 8, 1, 0, 0));

    Grid<bool> full(2, 2, true);
    EXPECT_TRUE(MyAll(OrvikExtensions::GetMaskMap(full, true), [](int code) { return code == 0; }));
    EXPECT_TRUE(MyAll(full, std::logical_not())) << "the map stays inverted";
}

TEST_F(GridHelpersTest, ADateStampCountsTheDaysOfItsYear) {
    // The stamp is the year times 1000 plus the day of the year: 1 February is day 31 + 1 = 32.
    // The hour in the next case adds nothing.
    EXPECT_EQ(ToEpoch({2024, 2, 1}), 2024032);
    EXPECT_EQ(ToEpoch({2024, 12, 31, 23}), 2024366);
    EXPECT_EQ(ToEpoch({2025, 1, 1}), 2025001);
}

TEST_F(GridHelpersTest, ListsAreAddedToAndDrawnFromWithoutChanging) {
    const std::vector list{1, 2, 3};
    EXPECT_THAT(IeArrayAdd(list, 4).ToList(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(ArrayAddDistinct(list, 2), list);
    // Both predicates must hold: 2 and 3 exceed 1, but just 3 is odd.
    EXPECT_EQ(MyCount(list, [](int n) { return n > 1; }, [](int n) { return n % 2 == 1; }), 1);
    EXPECT_THAT(TakeRandom(list, 3).ToList(), testing::UnorderedElementsAreArray(list));
    EXPECT_THROW(TakeRandom(list, 4).ToList(), std::out_of_range);
    EXPECT_EQ(Log::CountOf("Out of Array"), 1);
    EXPECT_THROW(TakeRandom(std::vector<int>()), std::out_of_range);
}

}  // namespace
}  // namespace Orvik::MyArrayExtensions
