/*
 * Checks vector, curve and rotation helpers against values that can be worked out by hand. Much of
 * the code treats x and y as the plane and carries z along, so many inputs have a large z that
 * must not change the distance. Other cases cover a zero length, progress beyond the end and a
 * count of zero. Random rounding is tested by its mean.
 */
#include "foundation/maths/mathematics_extensions.h"
#include "foundation/maths/rotate_extensions.h"
#include "foundation/maths/vector_helpers.h"
#include "support/engine/vector_matchers.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

namespace Plane = MathematicsExtensions;
using namespace RotateExtensions;
using GeometryTest = WorldTest;

Quat AboutZ(float degrees) { return FromEuler({0, 0, degrees}); }

TEST_F(GeometryTest, StepsAreMeasuredInThePlane) {
    // The distance in the plane is 5, so a step of 1 covers a fifth of the way, and z moves by the
    // same fifth: 8 / 5 = 1.6.
    EXPECT_THAT(Plane::MoveTowards({}, {3, 4, 8}, 1), IsAbout(Vec3(0.6f, 0.8f, 1.6f)));
    // With no distance in the plane there is no share to work out, and the target is reached at
    // once even with a step of 0.
    EXPECT_THAT(Plane::MoveTowards({}, {0, 0, 8}, 0), IsAbout(Vec3(0, 0, 8)));
    // The fourth argument can lengthen the step: with 2 the move covers 7 of the 10 units, with
    // 9.5 just the plain step of 1.
    EXPECT_THAT(Plane::MoveTowards({}, {10, 0, 0}, 1, 2), IsAbout(Vec3(7, 0, 0)));
    EXPECT_THAT(Plane::MoveTowards({}, {10, 0, 0}, 1, 9.5f), IsAbout(Vec3(1, 0, 0)));

    std::vector<float> shares;
    const auto note = [&](Vec3, float, float share) { shares.push_back(share); };
    // The parts are 5 and 15 long with z ignored, so the middle point has a share of 5 / 20. A
    // single point has no length and must report 0 rather than divide by it.
    EXPECT_EQ(Plane::GetInterval(std::vector<Vec3>{{}, {3, 4, 12}, {3, 19, 0}}, note), 20);
    Plane::GetInterval(std::vector<Vec3>(1), note);
    EXPECT_THAT(shares, testing::ElementsAre(0, 0.25f, 1, 0));
}

TEST_F(GeometryTest, CurvesAndSpreadsHitTheirKnownPoints) {
    // At the middle the weights are 1, 3, 3 and 1 eighths: x = (8 + 8) / 8 = 2, and y and z are 3
    // * 8 / 8 = 3.
    EXPECT_THAT(Plane::GetBezierPosition(0.5f, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}, {8, 0, 0}), IsAbout(Vec3(2, 3, 3)));
    EXPECT_THAT(Plane::GetBezierPosition(1.5f, {}, {}, {}, Vec3(1)), IsAbout(Vec3(1)));
    const Curve curve{{{1, 2, 0, 3}, {3, 5, -1, 0}}};
    // A quarter of the way between the keys at times 1 and 3 is time 1.5.
    EXPECT_FLOAT_EQ(Plane::Evaluate(0.25f, curve.keys[0], curve.keys[1]), curve.Evaluate(1.5f));
    // Five shots over 60 degrees are 15 apart and start at -30, so index 1 is at -15. A spread of
    // 0 means the full circle: 3 * 360 / 4 = 270.
    EXPECT_EQ(Plane::GetProjectileAngle(1, 60, 5), -15);
    EXPECT_EQ(Plane::GetProjectileAngle(3, 0, 4), 270);
    EXPECT_EQ(Plane::GetProjectileAngle(1, 0, 0), 0);
    // Index 1 of 4 is a quarter of the circle of radius 2, which lies in the xz plane.
    EXPECT_THAT(OrvikExtensions::GetAroundPos(2, 1, 4), IsAbout(Vec3(0, 0, 2)));

    const std::vector<Vec3> points{{2, 2, 0}, {4, 4, 0}};
    EXPECT_EQ(OrvikExtensions::CenterOfVectors(points), Vec3(3, 3, 0));
    EXPECT_EQ(OrvikExtensions::CenterOfVectorsMaxSize(points), Vec3(2, 2, 0));
}

TEST_F(GeometryTest, RowsRampsAndFadesKeepTheirShapes) {
    using namespace OrvikExtensions;
    for (const auto& [index, total, position] : {std::tuple{0, 3, -1.0f}, {2, 3, 1.0f}, {0, 2, -0.5f}})
        EXPECT_EQ(GetPosFromCenter(index, total, 1), position);
    EXPECT_EQ(GetArrangePos(3, 2, 4), 4);
    EXPECT_EQ(GetCentered(0, 1), 0);
    EXPECT_EQ(GetCentered(3, 2), -2);
    // The value is 2t up to the middle and falls back to 0 at 1. It stays 0 after that, but below
    // 0 the line goes on unclamped.
    const std::pair<float, float> ramp[] = {{0, 0}, {0.25f, 0.5f}, {0.5f, 1},  {0.75f, 0.5f},
                                            {1, 0}, {1.5f, 0},     {-0.5f, -1}};
    for (const auto& [t, value] : ramp) EXPECT_EQ(Plane::GetPingPong(t), value) << t;
    EXPECT_EQ(Bezier2(Vec2(4, 0), Vec2(0, 8), Vec2(8, 4), 0.5f), Vec2(3, 5));
    // The result is opaque whatever alpha goes in.
    const Color shade = GrayLevel(Color::White.WithAlpha(0.5f), 0.5f);
    EXPECT_EQ(std::tuple(shade.r, shade.g, shade.b, shade.a), std::tuple(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Lerp(Vec2(10, 20), 1.5f), 20);
}

TEST_F(GeometryTest, AVectorTurnsIntoNumbersByTruncationHereAndByRoundingInTheRecord) {
    const Vec3 vector(2.5f, -1.7f, 0.25f);
    // The function and the record share a name but not a rule: the function cuts -1.7 to -1, the
    // record's constructor rounds it to -2.
    const IntIntFloat truncated = OrvikExtensions::IntIntFloat(vector);
    const IntIntFloat rounded(vector);
    EXPECT_EQ(std::tuple(truncated.value, truncated.value2, truncated.value3), std::tuple(2, -1, 0.25f));
    EXPECT_EQ(std::tuple(rounded.value, rounded.value2, rounded.value3), std::tuple(2, -2, 0.25f));
    EXPECT_EQ(OrvikExtensions::IntFloatFloat(vector).value, 2);
    EXPECT_EQ(OrvikExtensions::Int0(Vec3(-1.7f, 0, 0)), -1);
}

TEST_F(GeometryTest, RotationsFaceTheirTargets) {
    EXPECT_THAT(ToIso({1, 0, 0}), IsAbout(Vec3(0.70710677f, 0, -0.70710677f)));
    EXPECT_THAT(MyVectorExtensions::Angle(Vec2(1, 1)), IsAbout(Vec3(0, 0, -135)));
    // The turned object faces its target with its negative y axis.
    EXPECT_THAT(Plane::GetQuaternion({}, {3, 0, 0}) * Vec3(0, -1, 0), IsAbout(Vec3(1, 0, 0)));
    EXPECT_THAT(ToEuler(OrvikExtensions::GetRotateQuaternionY({}, {1, 0, 0})), IsAbout(Vec3(0, 90, 0)));
    EXPECT_THAT(ToEuler(GetRotateQuaternionY({}, {0, 1, 0})), IsAbout(Vec3(0, 90, 0)));
    EXPECT_NEAR(GetDistanceZ(AboutZ(200), AboutZ(200)), 40, 1e-3);
    EXPECT_NEAR(GetDistanceRotateEulerZ({}, {0, -1, 0}, 350), 170, 1e-3);
}

TEST_F(GeometryTest, ALimitedTurnStopsOnItsTarget) {
    const Ref<Node> turret = Node::Create("Turret");
    RotateTo(turret, {-5, 0, 0}, 50);
    // The target lies 90 degrees away. The first call turns by the limit of 50; the second has 40
    // left and must not overshoot to 100.
    EXPECT_NEAR(turret->EulerAngles().z, 50, 1e-2);
    RotateTo(turret, {-5, 0, 0}, 50);
    EXPECT_NEAR(turret->EulerAngles().z, 90, 1e-2);
}

TEST_F(GeometryTest, AConePassesOverNearerItemsOutsideIt) {
    const std::vector items{Make<Component>(), Make<Component>()};
    items[0]->GetNode().SetPosition({0, 5, 0});
    items[1]->GetNode().SetPosition({-1, 0, 9});
    // Measured in the plane the second item is 1 away and the first 5; its z of 9 doesn't count.
    EXPECT_EQ(Plane::GetNearestPosition(Vec3(), items), Vec3(-1, 0, 9));
    // The first item would need a turn of 180 and lies outside the limit of 90; the second needs
    // exactly 90 and is accepted. A limit of 360 lets the first one in again.
    EXPECT_NEAR(ToEuler(GetQuaternionToNearest({}, items, AboutZ(0), 90, 0)).z, 90, 1e-3);
    EXPECT_NEAR(ToEuler(GetQuaternionToNearest({}, items, AboutZ(0), 360, 0)).z, 180, 1e-3);
    // From 300 degrees the items are 120 and 150 away, so none fits and the given rotation comes
    // back.
    EXPECT_EQ(GetQuaternionToNearest({}, items, AboutZ(300), 90, 0), AboutZ(300));
}

TEST_F(GeometryTest, RandomRoundingKeepsWholeNumbersAndTheMean) {
    int sum = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(RandomToInt(2), 2);
        sum += RandomToInt(2.25f);
    }
    // 2.25 becomes 3 a quarter of the time, which gives 10000 * 2.25 = 22500. The standard
    // deviation is about 43, so 200 leaves ample room for chance.
    EXPECT_NEAR(sum, 22500, 200);
}

}  // namespace
}  // namespace Orvik
