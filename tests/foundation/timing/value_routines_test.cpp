/*
 * Runs value tweens, path tweens and waits on a simulated clock and compares the exact series they
 * produce. The fixture advances the world in quarter seconds and collects reported values through
 * one shared callback. Starting a routine already runs its first step, so a series can hold one
 * value more than the frames that follow. Reports empties the collected values, which lets several
 * routines be checked in a row.
 */
#include "foundation/timing/value_routines.h"

#include "engine/tween/ease.h"
#include "foundation/timing/value_streams.h"
#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

using testing::ElementsAre;
using namespace MyIEnumeratorExtensions;

class ValueRoutinesTest : public WorldTest {
protected:
    // One frame passes before a test body begins, so frame counts in the tests start from 1.
    ValueRoutinesTest() { Step(); }

    /// Quarter-second frames keep the arithmetic exact.
    void Step(int frames = 1) {
        while (frames-- > 0) world->Frame(0.25f);
    }

    // Ends the run before handing over the values, since some routines loop endlessly and would go
    // on writing into the next series. The default of 12 frames is 3 seconds.
    std::vector<float> Reports(const Subscription& run, int frames = 12) {
        Step(frames);
        run.Dispose();
        return std::exchange(values, {});
    }
    std::vector<float> Reports(Routine routine, int frames = 12) {
        return Reports(StartWorldRoutine(std::move(routine)), frames);
    }

    std::vector<float> values;
    // Captures the fixture, so whatever holds a copy must end before the fixture does.
    FloatCallback record = [this](float value) { values.push_back(value); };
    Ref<Node> node = Node::Create("Ring");
};

TEST_F(ValueRoutinesTest, EachRoutineReportsItsOwnSeries) {
    EXPECT_THAT(Reports(IEDoValue(0, 10, 1, record)), ElementsAre(2.5f, 5, 7.5f, 10));
    // With no duration this routine reports nothing, not even the end value.
    EXPECT_THAT(Reports(IEDoValue(0, 10, 0, record)), ElementsAre());
    // The default curve eases in and out: at a quarter of the time 3t² - 2t³ is 0.15625, and times
    // 32 that is 5.
    EXPECT_THAT(Reports(IEDoValue(0, 32, 1, record, Curve())), ElementsAre(5, 16, 27, 32));
    // Progress is not clamped on the way: 0.5 / 0.4 gives 1.25, and the exact 1 follows as the
    // closing report.
    EXPECT_THAT(Reports(TimeTweenEnumerator(0.4f, 0, record)), ElementsAre(0, 0.625f, 1.25f, 1));
    EXPECT_THAT(Reports(TimeTweenEnumerator(1, 9, record, true)), ElementsAre(0));
    EXPECT_THAT(Reports(IeDoValueLoopYoYo(0, 4, 1, record), 8), ElementsAre(1, 2, 3, 4, 3, 2, 1, 0, 1));
    EXPECT_THAT(Reports(IeDoValueLoopYoYo(0, 4, 0, record), 1), ElementsAre(4, 4));
    // Unlike the endless loop above, this one goes there and back once and reports both turning
    // points twice.
    EXPECT_THAT(Reports(OrvikCoroutine::IeLoopYoYo(0, 2, 0.5f, record)), ElementsAre(0, 1, 2, 2, 1, 0, 0));
    EXPECT_THAT(Reports(OrvikCoroutine::IeLoopYoYo(0, 2, 0, record)), ElementsAre(0, 2, 0));
    // The third argument is a speed: 10 units at 10 per second take one second, downwards too.
    EXPECT_THAT(Reports(IoValue(10, 0, 10, record).Subscribe()), ElementsAre(10, 7.5f, 5, 2.5f, 0));
    EXPECT_THAT(Reports(IoValue(0, 1, 1, record, 0.5f).Subscribe(), 2), ElementsAre(0));
    // At speed 0 the end is out of reach, so the start value is repeated in each frame. With equal
    // ends the run is over after one report.
    EXPECT_THAT(Reports(IoValue(3, 4, 0, record).Subscribe(), 2), ElementsAre(3, 3, 3));
    EXPECT_THAT(Reports(IoValue(3, 3, 0, record).Subscribe(), 2), ElementsAre(3));
}

TEST_F(ValueRoutinesTest, APathGoesLegByLeg) {
    std::vector<Vec3> seen;
    std::vector<std::int64_t> finishes;
    const Action see = [&] { seen.push_back(node->LocalPosition()); };
    const Action finish = [&] { finishes.push_back(Time::FrameCount()); };
    // Somewhere off the path, to show that a leg begins at its own From, here the default zero,
    // and not where the node happens to be.
    node->SetLocalPosition({9, 9, 9});
    StartWorldRoutine(RxTweenPath({
        {.Target = node, .IsLocal = true, .To = {0, 4}, .Duration = 0.5f, .OnUpdate = see, .OnFinish = finish},
        {.Target = node,
         .From = {0, 4},
         .To = {8, 4},
         .UseSpeed = true,
         .Speed = 16,
         .Ease = EaseEnum::EaseInQuad,
         .OnUpdate = see,
         .OnFinish = finish},
    }));
    Step(8);
    // The second leg takes 8 / 16 = 0.5 seconds. Halfway through, the quadratic ease gives 0.25 of
    // 8, which is 2. The corner appears twice because it ends one leg and starts the next.
    EXPECT_THAT(seen,
                ElementsAre(Vec3(0, 0, 0), Vec3(0, 2, 0), Vec3(0, 4, 0), Vec3(0, 4, 0), Vec3(2, 4, 0), Vec3(8, 4, 0)));
    EXPECT_THAT(finishes, ElementsAre(3, 5));
}

TEST_F(ValueRoutinesTest, ALegMayCancelItsOwnPathAndStartAnother) {
    Subscription flight;
    const auto fly = [&](std::vector<RxTweenEnumeratorData> legs) {
        flight.Dispose();
        // The legs are captured by value, so the routine does not depend on the argument, which is
        // gone when this call returns.
        flight = Completion::FromRoutine([legs] { return RxTweenPath(legs); }).Subscribe();
    };
    // The landing list lives inside the action, and the action is still running when fly disposes
    // the path that holds it. Reading landing after that call works only if the running action is
    // kept alive.
    const Action flyOn = [&, landing = std::vector<Vec2>{{6, 0}}] {
        fly({{.Target = node, .From = {0, 4}, .To = landing[0], .Duration = 0.5f}});
        record(landing[0].x);
    };
    fly({{.Target = node, .To = {0, 4}, .Duration = 0.5f, .OnFinish = flyOn}, {.Target = node, .To = {-1, -1}}});
    Step(2);
    EXPECT_EQ(node->Position(), Vec3(0, 4, 0)) << "the cancelled path's second leg never begins";
    Step(4);
    EXPECT_EQ(node->Position(), Vec3(6, 0, 0));
    EXPECT_THAT(values, ElementsAre(6));
    EXPECT_FALSE(flight.IsActive());
}

TEST_F(ValueRoutinesTest, EachEasingIsTheOneOfItsName) {
    for (int kind = 0; kind <= static_cast<int>(EaseEnum::EaseInOutElastic); ++kind) {
        const auto ease = static_cast<EaseEnum>(kind);
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        // Spring is left out of the comparison by name, which holds for the others: EaseInQuad,
        // for example, is looked up as InQuad.
        if (ease == EaseEnum::Spring) continue;
        EXPECT_EQ(Evaluate(ease, 0.3f),
                  Engine::Evaluate(ParseEnum<Ease>(ReplaceAll(EnumName(ease), "Ease", "")).value(), 0.3f));
    }
}

TEST_F(ValueRoutinesTest, AFloatPropertyKeepsOtherWritesAndAnIntegerOneDoesNot) {
    Reactive<float> level(3);
    Reactive<int> coins(10);
    DoValue(level, 2, 1).Subscribe();
    DoValue(coins, 5, 1).Subscribe();
    // The property is destroyed at the end of this statement, while its run is still under way.
    // The run has to cope with that in the frames below.
    DoValue(*std::make_unique<Reactive<int>>(), 5, 1).Subscribe();
    level.Set(level.Value() + 1);
    coins.Set(100);
    Step(6);
    // The float run adds its increments to the current value: 3 + 1 + 2. The integer run writes
    // its own 10 + 5 and so overwrites the 100.
    EXPECT_EQ(level.Value(), 6);
    EXPECT_EQ(coins.Value(), 15);
}

TEST_F(ValueRoutinesTest, WaitsEndWhenTheFlagsHoldTheValue) {
    Reactive<bool> first(true);
    Reactive<bool> second(false);
    WaitTo(first, true).Subscribe([this] { record(1); });
    WaitTo(second, true).Subscribe([this] { record(2); });
    WaitTo({&first, &second}, true).Subscribe([this] { record(3); });
    Step(2);
    // The flips happen between two frames. The single wait answers to the first true, once, while
    // the combined wait looks at the flags in the next frame.
    for (const bool value : {true, false, true}) second.Set(value);
    EXPECT_THAT(values, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
}

TEST_F(ValueRoutinesTest, AMoveIsTimedByItsPlanarDistance) {
    MyTransformExtensions::RxMoveAsObservable(node, {3, 4, 8}, 0.1f).Subscribe();
    // The planar distance is 5, so at 0.1 seconds per unit the move takes 0.5. The first quarter
    // second is applied on subscribing, which is half the way.
    EXPECT_EQ(node->Position(), Vec3(1.5f, 2, 4));
    Step(3);
    EXPECT_EQ(node->Position(), Vec3(3, 4, 8));

    const Ref<Node> child = Node::Create("Child", node);
    MyTransformExtensions::RxLocalMoveAsObservable(child, {0, 0, 1}, 9).Subscribe();
    // The target differs in depth alone, so the planar distance is 0 and the child arrives at
    // once. It lands at 8 + 1 below its parent.
    EXPECT_EQ(child->Position(), Vec3(3, 4, 9));
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
