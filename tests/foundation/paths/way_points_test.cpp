/*
 * Loads a small graph of way points from JSON and checks that links run both ways, that the graph
 * reads back in a form fit for saving, and that positions resolve to their nearest markers.
 */
#include "foundation/paths/way_points.h"

#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using WayPointsTest = WorldTest;

// Point positions are relative to the Graph node at x = 10, so point 7 at 4 stands at world x 14.
constexpr std::string_view kGraph = R"({
    "name": "Graph", "position": [10, 0],
    "components": { "WayPointManager": { "prefabs": "Template", "wayPoints": ["Placed"], "database": [[
        { "id": 5, "pos": [0, 0, 0], "connects": [6, 99] },
        { "id": 6, "pos": [2, 0, 0] },
        { "id": 7, "pos": [4, 0, 0], "connects": [7, 6] } ]] } },
    "children": [ { "name": "Template", "active": false, "components": { "WayPoint": {} } },
                  { "name": "Placed", "components": { "WayPoint": {} } } ] })";

TEST_F(WayPointsTest, ALoadedGraphIsTwoWayAndCanBeSavedAgain) {
    const Ref<WayPointManager> manager = Load(kGraph)->GetComponent<WayPointManager>();
    manager->Load(0);
    manager->Add(9);
    manager->Load(1);
    manager->LoadChildren();

    const WayPointDatabase graph = manager->GetData();
    ASSERT_EQ(Count(graph.data), 3);
    // The link to 99 names no point and is dropped. 5 to 6 and 7 to 6 are mirrored, so 6 gains 5
    // and 7, while 7's link to itself stays single.
    EXPECT_THAT(graph.data[0].connects, ElementsAre(6));
    EXPECT_THAT(graph.data[1].connects, ElementsAre(5, 7));
    EXPECT_THAT(graph.data[2].connects, ElementsAre(7, 6));
    EXPECT_EQ(graph.data[2].pos, Vec3(4, 0, 0));
}

TEST_F(WayPointsTest, TheEarlierOfTwoEquallyNearMarkersIsFound) {
    const Ref<WayPointManager> manager = Load(kGraph)->GetComponent<WayPointManager>();
    manager->Load(0);
    // 11 lies 1 away from the markers at 10 and 12, and the earlier wins.
    const Sequence<Vec3> ends = manager->FindPos({11, 0, 0}, {50, 0, 0});
    EXPECT_THAT(ends.ToList(), ElementsAre(Vec3(10, 0, 0), Vec3(14, 0, 0)));

    // The sequence is evaluated anew at each ToList, so it sees the cleared list.
    manager->wayPoints.clear();
    EXPECT_THAT(ends.ToList(), ElementsAre());
}

}  // namespace
}  // namespace Orvik
