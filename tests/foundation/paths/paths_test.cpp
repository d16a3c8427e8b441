/*
 * Checks shortest paths, sliding moves on a grid of open sides, and spline knots. The path search
 * is compared with a brute-force search on random graphs. In a side diagram each cell adds up its
 * open sides: 1 up, 2 right, 4 down, 8 left; cells are numbered row by row from the bottom. An
 * edge joins cells that a straight slide can connect, so a path lists stops rather than each cell
 * passed.
 */
#include "foundation/collections/grid_helpers.h"
#include "foundation/paths/bitwise_extensions.h"
#include "foundation/paths/shortest_paths.h"
#include "foundation/paths/splines.h"
#include "support/engine/vector_matchers.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using namespace BitwiseExtensions;
using MyArrayExtensions::To1DArray;
using testing::ElementsAre;
using PathsTest = WorldTest;

/// Tries every route that visits no vertex twice.
void TryEveryRoute(const Grid<int>& graph, int at, int length, int visited, std::vector<int>& best) {
    best[at] = std::min(best[at], length);
    // The set is passed by value, so each branch marks its own route. A marked vertex isn't
    // entered again, which ends the recursion even when the graph has cycles.
    visited |= 1 << at;
    for (int to = 0; to < graph.Cols(); ++to) {
        if (graph.At(at, to) > 0 && !(visited & 1 << to))
            TryEveryRoute(graph, to, length + graph.At(at, to), visited, best);
    }
}

TEST_F(PathsTest, ShortestPathsAgreeWithTryingEveryRoute) {
    for (int round = 0; round < 200; ++round) {
        const int count = Random::Range(1, 8);
        const int start = Random::Range(0, count);
        Grid<int> graph(count, count);
        // Weights of 0 or less mean no edge. More than half of the range is such, so vertices that
        // can't be reached turn up as well.
        for (int& weight : graph) weight = Random::Range(-12, 10);
        std::vector best(count, PathResult::kUnreached);
        TryEveryRoute(graph, start, 0, 0, best);

        const PathResult result = DijkstrasAlgorithm::Dijkstra(graph, start);
        ASSERT_EQ(result.shortestDistances, best);
        for (int to = 0; to < count; ++to) {
            const std::vector<int> path = result.GetPath(to).value();
            // For an unreached vertex GetPath gives just the start, so the expected end and length
            // are those of the start.
            const int end = best[to] == PathResult::kUnreached ? start : to;
            int length = 0;
            for (int i = 1; i < Count(path); ++i) length += graph.At(path[i - 1], path[i]);
            ASSERT_EQ(std::tuple(path.front(), path.back(), length), std::tuple(start, end, best[end]));
        }
        // An index beyond the last vertex gives no path at all, unlike an unreached one.
        ASSERT_FALSE(result.GetPath(count));
    }
}

TEST_F(PathsTest, TheExampleIsPrinted) {
    EXPECT_THAT(DijkstrasAlgorithm::Example().parents, ElementsAre(-1, 0, 1, 2, 5, 6, 7, 0, 2));
    EXPECT_EQ(Log::CountOf("0->4 (21): 0->7->6->5->4"), 1);
}

TEST_F(PathsTest, FilledCellsAndWallsCloseSides) {
    const Grid<int> open = GetStartBlockDiagram(3, 3);
    EXPECT_THAT(To1DArray(open), ElementsAre(3, 11, 9, 7, 15, 13, 6, 14, 12));
    // Both listed cells are shut to their neighbours, but the last argument lets (1, 0) keep its
    // own ways out: 11 loses the side up to the filled (1, 1) and becomes 10, while its neighbour
    // (0, 0) drops from 3 to 1.
    const Grid<int> filled = PopulateDiagramBlockFill(open, {{1, 1}, {1, 0}}, {1, 0});
    EXPECT_THAT(To1DArray(filled), ElementsAre(1, 10, 1, 5, 0, 5, 6, 10, 12));

    Grid<int> strip(3, 1);
    PopulateDiagramBlockDirection(strip,
                                  GetBlockDiagram(MyArrayExtensions::To2DArray(std::vector{true, false, false}, 3), 2));
    EXPECT_THAT(strip, ElementsAre(0, 2, 8));
    // Cell 0 is closed, so there is no way from 2 and the path holds the start alone.
    EXPECT_EQ(GetPath(CalculateEdgesMatrix(strip), 2, 0), std::vector{2});
    // Two slides are enough: along the bottom row to 2, then up to 8.
    EXPECT_EQ(GetPath(CalculateEdgesMatrix(open), 0, 8), (std::vector{0, 2, 8}));
}

TEST_F(PathsTest, AClosedSideStopsSlidesInOneDirectionOnly) {
    Grid<int> strip = GetStartBlockDiagram(3, 1);
    // Cell 1 stays open to the left alone. A slide from 0 stops there, while one from 2 passes
    // through to 0, so the list has {2, 0} but not {0, 2}.
    strip.At(1, 0) = static_cast<int>(PointDirection::Left);
    EXPECT_EQ(CalculateEdges(strip), (std::vector<Vec2Int>{{0, 1}, {1, 0}, {2, 1}, {2, 0}}));
    // This entry is set although the list lacks {0, 2}, so the matrix can't be read in the list's
    // order of start and end.
    EXPECT_TRUE(CalculateEdgesMatrix(strip).At(0, 2));
}

TEST_F(PathsTest, TheDepthFirstWalkGoesDeepBeforeItGoesWide) {
    std::vector visited(4, false);
    std::vector parent(4, -1);
    DFS(0, visited, parent, CalculateEdgesMatrix(GetStartBlockDiagram(2, 2)), 1);
    // The walk is 0, 1, 3, 2: cell 2 is reached from 3, although it also borders on 0.
    EXPECT_THAT(parent, ElementsAre(-1, 0, 3, 1));
}

TEST_F(PathsTest, KnotsTurnMirrorAndReverse) {
    const KnotData knot{{1, 5, 2}, {0, 30, 0}, {0, 0, -1}, {0, 0, 1}};
    // The knot turns clockwise in the xz plane and loses its height; the tangents change places.
    EXPECT_EQ(knot.Rotate90().position, Vec3(2, 0, -1));
    EXPECT_EQ(knot.Rotate90().tangleIn, knot.tangleOut);
    EXPECT_THAT(knot.Flip().rotation, IsAbout(Vec3(0, 330, 0)));

    SplineSerializeData data;
    data.SetSpline({KnotData(), knot});
    // Reversing puts the last knot first and turns it round: 30 + 180 = 210.
    EXPECT_EQ(data.splines.at(0).Reverse().knots.at(0).rotation, Vec3(0, 210, 0));
}

}  // namespace
}  // namespace Orvik
