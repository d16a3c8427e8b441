/*
 * Drives tweens through a real world in fixed frames of 0.25 seconds and checks the exact values
 * that come out. A test starts tweens through Tweens, advances them with Step, then reads either
 * the node they move or the values that Record has collected. Completions are counted by one
 * shared action, so a test that uses it more than once sees the running total. The last test needs
 * no world and samples the easing curves directly.
 */
#include "engine/tween/tweens.h"

#include "support/engine/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    /// Quarter-second frames keep the arithmetic exact.
    void Step(int frames = 1) {
        while (frames-- > 0) world->Frame(0.25f);
    }

    // Linear easing makes each collected value the elapsed share of the pass: 0.25 of 0.5 seconds
    // records 0.5.
    Tween Record(float seconds) {
        return Tweens::Float(0, 1, seconds, [this](float value) { values.push_back(value); }).SetEase(Ease::Linear);
    }

    Ref<Node> node = Node::Create("Moved");
    std::vector<float> values;
    int completions = 0;
    Action count = [this] { ++completions; };
};

// Both parameters are taken by value, so the coroutine frame owns its copies while it is
// suspended; a reference to a temporary action would dangle.
Routine CountAfter(Tween tween, Action count) {
    co_await tween;
    count();
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndLandsExactly) {
    Tweens::LocalMove(node, {0.1f, 0, 0}, 1).SetDelay(0.5f).OnComplete(count);
    Step();
    // Moved during the delay: a start read at creation would be 0, and the 250 expected below
    // shows it was 1000.
    node->SetLocalPosition({1000, 0, 0});
    Step(3);
    EXPECT_NEAR(node->LocalPosition().x, 250, 0.1f) << "quad-out has gone three quarters of the way at half time";
    EXPECT_EQ(completions, 0);
    Step(2);
    EXPECT_EQ(node->LocalPosition().x, 0.1f);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EachPassOfALoopTakesTheWholeDuration) {
    Record(0.5f).SetLoops(2, Tween::Loop::Yoyo).OnComplete(count);
    Step(6);
    EXPECT_THAT(std::exchange(values, {}), ElementsAre(0.5f, 1, 0.5f, 0));

    // The default loop starts over, so the frame that ends a pass shows the 0 of the next pass,
    // not 1.
    Record(0.5f).SetLoops(Tween::kForever).OnComplete(count);
    Step(5);
    EXPECT_THAT(values, ElementsAre(0.5f, 0, 0.5f, 0, 0.5f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ADurationOfZeroGivesTheEndEvenInAnEndlessLoop) {
    for (const float seconds : {0.0f, -1.0f, std::nanf("")})
        Record(seconds).SetLoops(Tween::kForever).OnComplete(count);
    // The second frame must add neither a value nor a completion.
    Step(2);
    EXPECT_THAT(values, ElementsAre(1, 1, 1));
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    Record(0.5f);
    Tweens::Scale(node, Vec3(2), 0.5f).InRealTime();
    Step(2);
    EXPECT_THAT(values, ElementsAre());
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AKillOrALostTargetReleasesWaitersWithoutCompleting) {
    const Ref<Node> doomed = Node::Create("Doomed");
    int released = 0;
    for (const Ref<Node>& target : {node, doomed}) {
        StartWorldRoutine(
            CountAfter(Tweens::LocalMoveX(target, 4, 1).SetEase(Ease::Linear).OnComplete(count), [&] { ++released; }));
    }
    Step();
    Tweens::Kill(node);
    doomed->Destroy();
    EXPECT_FALSE(Tweens::IsTweening(node));
    Step(6);
    // One frame of four at linear easing covers a quarter of 4, and the killed tween leaves the
    // node there.
    EXPECT_EQ(node->LocalPosition().x, 1);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    Tweens::Scale(node, Vec3(2), 0.25f).OnComplete([this] {
        Tweens::Kill(node);
        for (int i = 0; i < 100; ++i) Tweens::LocalMoveY(node, 5, 0.25f).OnComplete(count);
        throw std::runtime_error("in a completion");
    });
    Tweens::LocalMoveX(node, 9, 0.25f);
    Record(1).OnUpdate([] { throw std::runtime_error("in an update"); });
    expectedExceptions = 2;
    Step(3);
    // X stays 0 because the kill reaches the later X tween before its turn in the same frame.
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(completions, 100);
    EXPECT_THAT(values, ElementsAre(0.25f));
}

TEST_F(TweenTest, TurnsTakeTheShortWayAndJumpsPeakHalfway) {
    const Ref<Node> spun = Node::Create("Spun");
    // From 350 to 30 the short way is 40 degrees, so halfway is 370, which reads as 10.
    node->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(node, {0, 0, 30}, 0.5f).SetEase(Ease::Linear);
    Tweens::LocalRotate(spun, {0, 0, 720}, 0.5f, Tweens::Turn::Whole).SetEase(Ease::Linear);
    Tweens::LocalJump(node, {4, 2, 0}, 10, 0.5f);
    Step();
    EXPECT_NEAR(node->LocalEulerAngles().z, 10, 1e-3f);
    EXPECT_EQ(spun->LocalEulerAngles().z, 360);
    EXPECT_EQ(node->LocalPosition(), Vec3(2, 11, 0));
}

TEST(EaseTest, EveryKindRunsFromZeroToOneWithoutAJump) {
    // The bound lets one value past InOutFlash go through the same checks.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutFlash) + 1; ++kind) {
        const auto at = [kind](int step) { return Evaluate(static_cast<Ease>(kind), static_cast<float>(step) / 1000); };
        EXPECT_EQ(at(0), 0);
        EXPECT_EQ(at(1000), 1);
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05f) << kind << " at " << step;
    }
}

}  // namespace
}  // namespace Engine
