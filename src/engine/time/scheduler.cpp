/*
 * Runs the world's timers and routines at set points of the frame. Callers get a `Subscription` to
 * a shared activity; ending it releases the callbacks, while the emptied entry stays in its list
 * until a sweep. Routines live in two lists, stepped separately in the main pass and together at
 * the end of the frame, and frame routines wait in `arrivals_` until they are taken in.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/object/errors.h"
#include "engine/object/per_run.h"
#include "engine/time/frame_clock.h"

namespace Engine {
namespace {

/// An interval below this ticks once a frame.
constexpr float kShortestPeriod = 1e-4f;
/// An interval that is further behind than this, as after a long sleep, skips the rest.
constexpr double kMostTicksInOneFrame = 1000;

template <class List>
void DropEnded(List& list) {
    std::erase_if(list, [](const auto& activity) { return activity->HasEnded(); });
}

}  // namespace

// Both kinds let go of their callbacks when they end, or, if they are running then, as soon as they return. What is
// left in the lists is an empty shell whose destruction runs no foreign code.

struct Scheduler::Timer final : Activity {
    Action action;
    double due = 0;
    float period = 0;
    // The frame in which the timer was added, or last ticked if its period is very short; it does
    // not run again in that frame.
    std::int64_t armedInFrame = 0;
    Clock clock = Clock::Scaled;
    bool repeats = false;

    void OnEnd() override { action = nullptr; }
};

struct Scheduler::Run final : Activity {
    Routine routine;
    Action onFinished;
    bool stepping = false;

    Run(Routine body, Action finished) : routine(std::move(body)), onFinished(std::move(finished)) {}

    void OnEnd() override {
        onFinished = nullptr;
        // A coroutine cannot be destroyed while it runs, so `Step` lets go of it once it has
        // returned.
        if (!stepping) routine = Routine();
    }
};

Subscription Scheduler::AddTimer(float seconds, bool repeats, Clock clock, Action action) {
    const FrameClock& time = PerRun<FrameClock>();
    const auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    timer->due = time.Due(seconds, clock);
    timer->period = seconds;
    timer->armedInFrame = time.Frame();
    timer->clock = clock;
    timer->repeats = repeats;
    return Subscription(timers_.emplace_back(timer));
}

Subscription Scheduler::StartRoutine(Routine routine, Action onFinished, SubscriptionGroup* owner) {
    // A copy of the pointer keeps the run alive if the list changes during its first step.
    const auto run = routines_.emplace_back(std::make_shared<Run>(std::move(routine), std::move(onFinished)));
    // Before the first step, so that the owner can already end the run from inside it.
    if (owner) owner->Add(Subscription(run));
    Step(*run, Routine::Pass::Main);
    return Subscription(run);
}

Subscription Scheduler::AddFrameRoutine(Routine routine, Action onFinished) {
    return Subscription(arrivals_.emplace_back(std::make_shared<Run>(std::move(routine), std::move(onFinished))));
}

Scheduler::Timer* Scheduler::MostOverdueTimer() const {
    const FrameClock& time = PerRun<FrameClock>();
    const auto lateness = [&](const Timer& timer) { return time.Now(timer.clock) - timer.due; };
    Timer* first = nullptr;
    for (const auto& timer : timers_) {
        if (timer->HasEnded() || timer->armedInFrame == time.Frame() || !time.HasReached(timer->due, timer->clock))
            continue;
        // Strictly greater, so among equally late timers the one added first runs first.
        if (!first || lateness(*timer) > lateness(*first)) first = timer.get();
    }
    return first;
}

void Scheduler::RunTimers() {
    const FrameClock& time = PerRun<FrameClock>();
    while (Timer* timer = MostOverdueTimer()) {
        // Moved out for the call, because ending the timer from its own callback clears `action`
        // and would destroy the running function.
        Action action = std::exchange(timer->action, nullptr);
        if (!timer->repeats) {
            timer->End();
        } else if (timer->period >= kShortestPeriod) {
            // With a period of 0.5, due at 10 and now 11.2, it runs for 10, 10.5 and 11 and is
            // next due at 11.5. With a period of 0.01 and 60 seconds behind, `due` first jumps to
            // 10 seconds ago, so about 1000 ticks run instead of 6000.
            timer->due =
                std::max(timer->due, time.Now(timer->clock) - kMostTicksInOneFrame * timer->period) + timer->period;
        } else {
            // Also taken for a zero, negative or undefined period; `due` stays reached, and the
            // frame number alone holds the timer back.
            timer->armedInFrame = time.Frame();
        }
        if (action) Guarded("a timer", action);
        if (!timer->HasEnded()) timer->action = std::move(action);
    }
    DropEnded(timers_);
}

void Scheduler::Step(Run& run, Routine::Pass pass) {
    if (run.HasEnded()) return;
    // Stays true if the routine throws, so an error ends the run and still calls `onFinished`.
    bool finished = true;
    run.stepping = true;
    Guarded("a routine", [&] { finished = run.routine.Step(run, pass); });
    run.stepping = false;

    if (run.HasEnded()) {
        run.routine = Routine();
    } else if (finished) {
        const Action onFinished = std::exchange(run.onFinished, nullptr);
        run.End();
        if (onFinished) Guarded("the end of a routine", onFinished);
    }
}

void Scheduler::StepAll(Runs& runs, Routine::Pass pass) {
    // By index, up to the count at the start: a routine started meanwhile may grow the list, and waits for the next
    // pass.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Step(*runs[i], pass);
    }
    DropEnded(runs);
}

void Scheduler::RunRoutines() { StepAll(routines_, Routine::Pass::Main); }

void Scheduler::RunFrameRoutines() {
    StepAll(frameRoutines_, Routine::Pass::Main);
    // Newcomers join after the others have been stepped, since joining earlier would step them
    // twice.
    RunLateArrivals();
}

void Scheduler::RunLateArrivals() {
    for (const auto& run : std::exchange(arrivals_, {})) {
        frameRoutines_.push_back(run);
        Step(*run, Routine::Pass::Main);
    }
}

void Scheduler::RunEndOfFrame() {
    StepAll(routines_, Routine::Pass::EndOfFrame);
    StepAll(frameRoutines_, Routine::Pass::EndOfFrame);
}

void Scheduler::EndAll() {
    // Each list is emptied before its entries end, so code run by the release of a callback cannot
    // change the list being walked.
    for (const auto& timer : std::exchange(timers_, {})) timer->End();
    for (Runs* runs : {&routines_, &frameRoutines_, &arrivals_}) {
        for (const auto& run : std::exchange(*runs, {})) run->End();
    }
}

}  // namespace Engine
