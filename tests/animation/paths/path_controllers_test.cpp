/*
 * Three kinds of path share one interface, and typed tests hold them all to the same rules for
 * timing, heading and degenerate input. A path is built from nodes and then set up with a speed,
 * after which it can be read by fraction or advanced by time. Separate tests cover what is special
 * to Bezier curves, such as even speed and resuming, and to Catmull-Rom sequences, such as slices
 * and loops.
 */
#include "animation/paths/bezier_path_controller.h"
#include "animation/paths/catmull_rom_path_controller.h"
#include "support/engine/vector_matchers.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;

// The vectors on both sides of the position are zero, so a Bezier span between two nodes is a
// straight line.
PathPoints Through(std::initializer_list<Vec2> places) {
    PathPoints nodes;
    for (const Vec2& place : places) nodes.emplace_back(Vec3(0), Vec3(place, 0), Vec3(0));
    return nodes;
}

template <class Path>
Path Ready(PathPoints nodes, float speed = 10) {
    Path path(std::move(nodes));
    path.SetUp(speed, true, 10);
    return path;
}

auto IsAt(float x, float y) { return IsAbout(Vec3(x, y, 0)); }

template <class Path>
class EveryPath : public ::testing::Test {};
using PathKinds = ::testing::Types<BezierPathController, CatmullRomPathController, LinearPathController>;
TYPED_TEST_SUITE(EveryPath, PathKinds);

// At speed 10 the 20 units take 2 s. Adding a full lap to 0.2 s overshoots by 0.2 s, and repeating
// must keep that surplus and return to the early position.
TYPED_TEST(EveryPath, PassesItsNodesAndCarriesTheSurplusIntoTheNextLap) {
    auto path = Ready<TypeParam>(Through({{0, 0}, {10, 0}, {20, 0}}));
    EXPECT_NEAR(path.totalMoveTime, 2, 0.02f);
    EXPECT_NEAR(path.GetAtPosAtT(0.5f).x, 10, 0.01f);
    EXPECT_EQ(path.GetAtPosAtT(1), Vec3(20, 0, 0));

    EXPECT_THAT(path.ResetTimer(), IsAt(0, 0));
    const Vec3 early = path.AddTime(0.2f);
    EXPECT_FALSE(path.IsFinish());
    path.AddTime(path.totalMoveTime);
    EXPECT_TRUE(path.IsFinish());
    EXPECT_THAT(path.RepeatTimer(), IsAbout(early));
}

// The heading is 0 for down and grows counterclockwise, so right is 90 and up is 180. It must be
// right after set-up, before any time has been added.
TYPED_TEST(EveryPath, HeadsWhereItGoes) {
    for (const auto& [to, degrees] :
         {std::pair<Vec2, float>{{5, 0}, 90}, {{0, 5}, 180}, {{-5, 0}, 270}, {{0, -5}, 0}}) {
        auto path = Ready<TypeParam>(Through({{0, 0}, to}));
        EXPECT_NEAR(path.zDegree, degrees, 0.01f);
        path.AddTime(0.2f);
        EXPECT_NEAR(path.zDegree, degrees, 0.01f);
    }
}

// No nodes give the origin, a speed of 0 goes straight to the end, and a negative fraction is held
// at the start.
TYPED_TEST(EveryPath, IsOverAtOnceWithoutALengthOrASpeed) {
    EXPECT_THAT(Ready<TypeParam>({}).AddTime(1), IsAt(0, 0));
    EXPECT_THAT(Ready<TypeParam>(Through({{3, 4}})).GetAtPosAtT(0.5f), IsAt(3, 4));
    EXPECT_THAT(Ready<TypeParam>(Through({{3, 4}, {3, 4}})).ResetTimer(), IsAt(3, 4));
    EXPECT_THAT(Ready<TypeParam>(Through({{0, 0}, {3, 4}}), 0).AddTime(1), IsAt(3, 4));
    EXPECT_THAT(Ready<TypeParam>(Through({{1, 1}, {3, 4}})).GetAtPosAtT(-0.5f), IsAt(1, 1));
}

// The first two nodes coincide, and the 11 entries agree with a start plus ten samples of the
// second span alone. The raw curve at a quarter gives 3/16 - 2/64 = 0.15625, whereas reading by
// fraction corrects this to 0.25.
TEST(BezierPath, IsFollowedAtConstantSpeed) {
    auto path = Ready<BezierPathController>(Through({{0, 0}, {0, 0}, {1, 0}}));
    EXPECT_EQ(Count(path.accumulatedTime), 11);
    EXPECT_FLOAT_EQ(path.totalMoveTime, 0.1f);
    EXPECT_THAT(path.GetPosition(1, 1, 4), IsAt(0.15625f, 0));
    EXPECT_THAT(path.GetAtPosAtT(0.25f), IsAt(0.25f, 0));
    EXPECT_THAT(path.AddTime(5), IsAt(1, 0));
}

// With ten samples the curve has points at 0.5 and 0.648, so 0.51 resumes at 0.5. Adding no time
// reads the position without moving on.
TEST(BezierPath, ResumesAtTheNearestSample) {
    auto path = Ready<BezierPathController>(Through({{0, 0}, {1, 0}}));
    path.StartAtPosition({0.51f, 3, 9});
    EXPECT_THAT(path.AddTime(0), IsAt(0.5f, 0));
    EXPECT_THROW(Ready<LinearPathController>({}).StartAtPosition(Vec3(0)), std::logic_error);
}

TEST(BezierPath, IsMadeFromATargetAndPreviewed) {
    BezierTargetPos2 target;
    target.relativeNext0 = {0, 2, 0};
    target.pos1 = {5, 5, 0};
    target.relativePre2 = {0, 2, 0};
    target.pos2 = {10, 0, 0};
    BezierPathController path = target.GetPath();
    EXPECT_NEAR(path.GetAtPosAtT(0.5f).y, 5, 0.01f);
    EXPECT_THAT(path.GizmoPoints(), ElementsAre(IsAt(0, 2), IsAt(10, 2)));
    // Two steps per span give the start and the middle of each, without the final node. The first
    // middle has y (3 * 2 + 3 * 5 + 5) / 8 = 3.25.
    EXPECT_THAT(path.GizmoPath(2).points, ElementsAre(IsAt(0, 0), IsAt(2.5f, 3.25f), IsAt(7.5f, 3.25f)));
}

// Two slices put two points between the nodes. At a third of the way the curve gives 7 + 1 = 8,
// and at two thirds 20 - 1 = 19.
TEST(CatmullRomPath, SlicesItsSpansAndLoopsForEver) {
    const std::vector<Vec3> nodes{{0, 0, 0}, {27, 0, 0}};
    EXPECT_THAT(CatmullRomPathController::NewCatmullRom(nodes, 2, false).ToList(),
                ElementsAre(IsAt(0, 0), IsAt(8, 0), IsAt(19, 0), IsAt(27, 0)));

    const auto toPlace = [](const float& x) { return Vec3(x, 0, 0); };
    std::vector<float> visited;
    for (const Vec3& place : CatmullRomPathController::NewCatmullRom(std::vector<float>{1, 2, 4}, toPlace, 0, true)) {
        visited.push_back(place.x);
        // A looped sequence has no end, so the loop has to be left by hand.
        if (Count(visited) == 5) break;
    }
    EXPECT_THAT(visited, ElementsAre(1, 2, 4, 1, 2));
}

}  // namespace
}  // namespace Orvik
