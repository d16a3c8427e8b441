/*
 * Checks on which frame routines, timers and intervals go on, and what ends them. Most tests start
 * something, run frames and compare the frame numbers collected in frames. The count is 0 before
 * the first frame runs, and RunSeconds runs 60 frames a second, so 0.25 s of real time ends on
 * frame 15. NoteAfter is the common probe: it waits for whatever it is given and then notes the
 * frame.
 */
#include "engine/tween/tweens.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

class Ticker : public Component {
public:
    int ticks = 0;

    Routine Tick(int* outside = nullptr) {
        // The wait stands in the loop's step, so the first tick comes as soon as the routine
        // starts.
        for (;; co_await NextFrame()) {
            ++ticks;
            if (outside) ++*outside;
        }
    }

    Routine HideAndGoOn() {
        // Hiding the node cancels this routine while it runs. It goes on to its next wait, so the
        // line below still counts, but Tick does not get to its first tick.
        GetNode().SetActive(false);
        ++ticks;
        co_await Tick();
    }

    ENGINE_TYPE(Ticker, Component, ())
};

ENGINE_REGISTER(Ticker);

template <class Awaited>
Routine NoteAfter(Awaited awaited, Frames* frames) {
    co_await std::move(awaited);
    frames->push_back(Time::FrameCount());
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("as asked");
}

class Scheduling : public WorldTest {
protected:
    Action NoteFrame() {
        return [this] { frames.push_back(Time::FrameCount()); };
    }

    Frames frames;
};

TEST_F(Scheduling, WaitsEndOnTheRightFrameOfTheirOwnClock) {
    Time::SetScale(0.5f);
    StartWorldRoutine(NoteAfter(Until([] { return true; }), &frames));
    StartWorldRoutine(NoteAfter(Completion::Done(), &frames));
    StartWorldRoutine(NoteAfter(Seconds(0), &frames));
    StartWorldRoutine(NoteAfter(EndOfFrame(), &frames));
    StartWorldRoutine(NoteAfter(TimerStream(0.25f, Clock::Real), &frames));
    StartWorldRoutine(NoteAfter(RealSeconds(0.5f), &frames));
    StartWorldRoutine(NoteAfter(Seconds(0.5f), &frames));
    RunSeconds(2);
    // In the order started: a true condition and a finished completion do not wait, a wait of 0 s
    // and the end of the frame take until frame 1. At half speed 0.5 s of game time need 60
    // frames, against 30 in real time.
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 1, 15, 30, 60));
}

TEST_F(Scheduling, AtTimeScaleZeroOnlyWaitsForFramesGoOn) {
    Time::SetScale(0);
    StartWorldRoutine(NoteAfter(NextFrame(), &frames));
    StartWorldRoutine(NoteAfter(Seconds(0), &frames));
    StartWorldRoutine(NoteAfter(Seconds(0.01f), &frames));
    StartWorldRoutine(NoteAfter(RealSeconds(0), &frames));
    RunFrames(3);
    // The wait for 0.01 s of game time is the one that is missing, as that clock stands still.
    EXPECT_THAT(frames, ElementsAre(1, 1, 1));
}

TEST_F(Scheduling, ARoutineThatCancelsItselfFinishesItsStepAndNoMore) {
    const Ref<Ticker> ticker = Make<Ticker>();
    EXPECT_FALSE(ticker->StartRoutine(ticker->HideAndGoOn()).IsActive());
    RunFrames(3);
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(Scheduling, WhatADestroyedNodeStartedEndsWithIt) {
    const Ref<Ticker> ticker = Make<Ticker>();
    int calls = 0;
    ticker->After(0.5f, [&] { ++calls; });
    Tweens::Move(ticker->GetNode(), {1, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    // Counted outside the component, because its own counter cannot be read once the node is
    // destroyed.
    int ticks = 0;
    StartWorldRoutine(NoteAfter(ticker->Tick(&ticks), &frames));

    ticker->GetNode().SetActive(false);
    RunFrames(2);
    ticker->GetNode().Destroy();
    RunSeconds(1);

    EXPECT_EQ(calls, 0);
    // One tick at the start and one in each of frames 1 to 3. The destroyed node still gets frame
    // 3, and the waiting routine is released in frame 4.
    EXPECT_EQ(ticks, 4) << "a world routine runs on while hidden";
    EXPECT_THAT(frames, ElementsAre(4)) << "whoever waited for it is released";
}

TEST_F(Scheduling, AnErrorEndsTheWholeChainOfRoutinesButReleasesItsCompletion) {
    Completion::FromRoutine([this] { return NoteAfter(Throw(), &frames); }).Subscribe([this] { frames.push_back(-1); });
    RunFrames(2);
    // The exception passes through NoteAfter, which therefore notes no frame, yet the subscriber
    // of the completion is still called.
    EXPECT_THAT(frames, ElementsAre(-1));
    expectedExceptions = 1;
}

TEST_F(Scheduling, TheFrameRunnersNextFrameIsTheNextOneWheneverItIsAsked) {
    Time::SetScale(0);
    const auto ask = [this] {
        // The list is a parameter and not a capture: parameters are copied into the coroutine,
        // while captures would vanish with the temporary lambda.
        StartFrameRoutine([](Frames* out) -> Routine { co_await NoteAfter(NextFrame(), out); }(&frames));
    };
    ask();
    StartTimer(0, ask);
    RunFrames(3);
    StartWorldRoutine(NoteAfter(EndOfFrame(), &frames), ask);
    RunFrames(3);
    // Asked before frame 1, it gives 1; asked by the timer within frame 1, it gives 2. The 4 is
    // the end of frame itself, and asking there gives 5.
    EXPECT_THAT(frames, ElementsAre(1, 2, 4, 5));
}

TEST_F(Scheduling, TimersFireByDueTimeThenByArmingAndNeverInTheirOwnFrame) {
    std::string order;
    StartTimer(0.02f, [&] { order += 'c'; });
    StartTimer(0.01f, [&] { order += 'a', StartTimer(0, [&] { order += 'd'; }); });
    StartTimer(0.01f, [&] { order += 'b'; });
    StartTimer(-1, [&] { order += 'z'; });
    EXPECT_EQ(order, "") << "never inside the call";
    world->Frame(0.1f);
    // One long frame makes all four due. The overdue z comes first, and a goes before b because it
    // was armed first. The d, armed during this frame, waits for the next in spite of its delay of
    // 0.
    EXPECT_EQ(order, "zabc");
    RunFrames();
    EXPECT_EQ(order, "zabcd");
}

TEST_F(Scheduling, AnIntervalCatchesUpWithinAFrameAndCanStopItself) {
    // Declared before it is assigned, so that the callback can refer to it and dispose of it.
    Subscription interval;
    interval = StartInterval(0.01f, [&] {
        NoteFrame()();
        if (frames.size() == 5) interval.Dispose();
    });
    world->Frame(0.035f);
    world->Frame(0.1f);
    // 0.035 s hold three intervals of 0.01 s. The second frame has room for ten more, but the
    // fifth call stops the rest at once.
    EXPECT_THAT(frames, ElementsAre(1, 1, 1, 2, 2));
}

TEST(Calendar, CountsTicksFromYearOne) {
    // A tick is 100 nanoseconds, so a second has ten million.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const DateTime leapDay = *DateTime::FromIso("2028-02-29T23:59:59");
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // Sunday counts as 0, which makes this a Tuesday.
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    EXPECT_EQ(leapDay.AddSeconds(1).ToIso(), "2028-03-01T00:00:00");
    // A sum beyond the calendar stops in its last year instead of overflowing.
    EXPECT_EQ(leapDay.AddDays(1e30).Year(), 9999);
    EXPECT_FALSE(DateTime::FromIso("2027-02-29"));
}

}  // namespace
}  // namespace Engine
