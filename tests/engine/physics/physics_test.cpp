/*
 * Checks point look-ups, ray casts and trigger contacts with colliders placed directly in a test
 * world. Point and ray queries answer at once from the current poses, while contacts are found as
 * frames run.
 */
#include "engine/physics/physics.h"

#include "support/engine/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PhysicsTest : public WorldTest {
protected:
    template <class T>
    static Ref<T> MakeAt(Vec3 position, float turn = 0) {
        const Ref<T> collider = Make<T>();
        collider->GetNode().SetPosition(position);
        // The turn is in degrees around the z axis.
        collider->GetNode().SetLocalEulerAngles({0, 0, turn});
        return collider;
    }
};

TEST_F(PhysicsTest, APointFindsTheEnabledAreasUnderItFrontToBack) {
    const auto back = MakeAt<CircleCollider2D>({0, 0, 5});
    const auto upright = MakeAt<BoxCollider2D>({0, 0, 0}, 90);
    upright->size = {4, 1};
    // Front means the smaller z. Turned by 90 degrees, the 4 x 1 box is 1 wide and 4 high, so it
    // covers y = 1.9 but not x = 1.9.
    EXPECT_THAT(Physics::OverlapPoint({0, 0}), ElementsAre(upright, back));
    EXPECT_THAT(Physics::OverlapPoint({0, 1.9f}), ElementsAre(upright));
    EXPECT_THAT(Physics::OverlapPoint({1.9f, 0}), ElementsAre());

    // A flat z scale doesn't matter to a 2D area; zero in all axes leaves nothing to hit.
    upright->GetNode().SetLocalScale({1, 1, 0});
    back->SetEnabled(false);
    EXPECT_THAT(Physics::OverlapPoint({0, 0}), ElementsAre(upright));
    upright->GetNode().SetLocalScale(Vec3(0));
    EXPECT_THAT(Physics::OverlapPoint({0, 0}), ElementsAre());
}

TEST_F(PhysicsTest, ARayHitsWhatIsAheadNearestFirst) {
    const auto far = MakeAt<BoxCollider>({0, 0, 10});
    const auto near = MakeAt<SphereCollider>({0, 0, 4});
    MakeAt<BoxCollider>({0, 0, -3});
    // With a radius of 0.5 this sphere misses the ray by 0.1, and the box before it lies behind
    // the origin.
    MakeAt<SphereCollider>({0.6f, 0, 2});
    far->GetNode().layer = 3;

    const Ray ray{{0, 0, 0}, {0, 0, 7}};
    const auto hits = Physics::RayCast(ray);
    ASSERT_EQ(Count(hits), 2);
    EXPECT_EQ(hits[0].collider, near);
    // The direction is 7 long, yet distances are in world units: 4 - 0.5 = 3.5.
    EXPECT_FLOAT_EQ(hits[0].distance, 3.5f);
    EXPECT_FLOAT_EQ(hits[1].point.z, 9.5f);
    EXPECT_EQ(Physics::RayCast(ray, 1 << 3).at(0).collider, far);
    // The far box begins at 9.5, beyond the limit of 5.
    EXPECT_EQ(Count(Physics::RayCast(ray, Physics::kAllLayers, 5)), 1);
}

TEST_F(PhysicsTest, AContactIsToldOnceToBothSidesUntilTheyPart) {
    const auto trigger = MakeAt<BoxCollider>({0, 0, 0});
    // Turned by 45 degrees, the unit box reaches about 0.71 along each axis. Its bounds start at
    // 0.39 and overlap the trigger's, which end at 0.5, but its slanted face stays clear of the
    // trigger's corner.
    const auto diamond = MakeAt<BoxCollider>({1.1f, 1.1f, 0}, 45);
    trigger->isTrigger = true;
    std::vector<Ref<Collider>> met;
    for (const auto& side : {trigger, diamond})
        side->OnTriggerEnter.Subscribe([&](Ref<Collider> other) { met.push_back(other); });

    RunFrames(2);
    EXPECT_THAT(met, ElementsAre()) << "only their bounds overlap";
    diamond->GetNode().SetPosition({1.1f, 0, 0});
    RunFrames(3);
    EXPECT_THAT(met, ElementsAre(diamond, trigger));

    diamond->isTrigger = true;
    diamond->SetEnabled(false);
    // Switching it off and on ends the contact even with no frame between, so both sides are told
    // anew. Two triggers still get one call each, which makes 4.
    diamond->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Count(met), 4);
    diamond->GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(Count(met), 4);
}

}  // namespace
}  // namespace Engine
