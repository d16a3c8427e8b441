/*
 * Schedules callbacks in several ways and records the frame in which each runs. The simulated
 * world advances in fixed frames of a sixtieth of a second, so delays can be checked as exact
 * frame numbers. Nothing fires inside the scheduling call itself; a test has to run frames or
 * seconds first.
 */
#include "foundation/timing/deferred_calls.h"

#include "foundation/timing/component_timers.h"
#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

using testing::ElementsAre;

class DeferredCallsTest : public WorldTest {
protected:
    // The frame number is read when the action runs, not when it is made. The action refers to the
    // fixture and must not outlive it.
    Action Note() {
        return [this] { frames.push_back(Time::FrameCount()); };
    }

    std::vector<std::int64_t> frames;
};

TEST_F(DeferredCallsTest, TimersWhoseHandlesWereDroppedFireOnceOnTheirOwnClocks) {
    Time::SetScale(0.5f);
    Timer(0.5f, Note());
    TimerUnscale(0.5f, Note());
    Timer(-1, Note());
    Timer(0.1f, Note()).Dispose();
    EXPECT_THAT(frames, ElementsAre());
    RunSeconds(3);
    // The negative delay fires in the first frame. The unscaled half second ends at frame 30, and
    // at half speed the scaled one takes a full second, until frame 60.
    EXPECT_THAT(frames, ElementsAre(1, 30, 60));
}

TEST_F(DeferredCallsTest, AComponentsInvokesRunInItsGameTimeAndStopWhenItIsDisabled) {
    const Ref<Node> node = Node::Create("Owner");
    Component& owner = *node->AddComponent<Component>();
    ComponentTimerExtensions::Invoke(owner, Note(), 0.5f);
    ComponentTimerExtensions::InvokeRepeating(owner, Note(), 1);
    RunSeconds(2.1f);
    EXPECT_THAT(frames, ElementsAre(30, 60, 120));

    ComponentTimerExtensions::Invoke(owner, Note(), 0.5f);
    node->SetActive(false);
    RunSeconds(2);
    node->SetActive(true);
    RunSeconds(2);
    // Enabling the node again does not revive the call that was pending.
    EXPECT_THAT(frames, ElementsAre(30, 60, 120)) << "routines end with the disabling";
}

TEST_F(DeferredCallsTest, TheNextFrameIsTheNextEvenAtTimeScaleZero) {
    Time::SetScale(0);
    ExecuteInNextFrame([this] { ExecuteInNextFrame(Note()); });
    TimerUnscale(5 * kFrame, [this] { ExecuteInNextFrame(Note()); });
    ExecuteInNextFrame(Note()).Dispose();
    ExecuteInNextFrame({});
    RunFrames(10);
    // The outer call runs in frame 1 and its inner one in frame 2. The timer fires in frame 5,
    // which puts its follower in frame 6.
    EXPECT_THAT(frames, ElementsAre(2, 6));
}

TEST_F(DeferredCallsTest, ABurstOnOneSlotRunsItsFirstActionAfterTheLastDelay) {
    std::string ran;
    for (const char name : {'a', 'b', 'c'}) {
        // Calls on slot 0 at 0, 0.2 and 0.4 seconds each restart the delay, so the action is due
        // at 0.4 + 0.5 = 0.9. The checks look at 0.85 and 0.95.
        ActionDelay([&ran, name] { ran += name; }, 0, 0.5f);
        RunSeconds(0.2f);
    }
    RunSeconds(0.25f);
    EXPECT_EQ(ran, "");
    RunSeconds(0.1f);
    EXPECT_EQ(ran, "a");

    // Once the slot has run it is free again, so this action is not swallowed by the earlier
    // burst.
    ActionDelay([&ran] { ran += 'd'; }, 0, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(ran, "ad");
    EXPECT_THROW(ActionDelay(Note(), 5, 1), std::out_of_range);
    EXPECT_THROW(ActionDelay(Note(), -1, 1), std::out_of_range);
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
