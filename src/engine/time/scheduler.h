#pragma once

#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace Engine {

/// Holds the timers and routines of a world and runs those that are due. All of them may start and end each other.
class Scheduler {
public:
    ~Scheduler() { EndAll(); }

    Subscription AddTimer(float seconds, bool repeats, Clock clock, Action action);
    /// `owner`, if given, gets the handle before the first step, which may already clear it.
    Subscription StartRoutine(Routine routine, Action onFinished, SubscriptionGroup* owner = nullptr);
    Subscription AddFrameRoutine(Routine routine, Action onFinished);

    void RunTimers();
    void RunRoutines();
    void RunFrameRoutines();
    void RunEndOfFrame();
    /// Gives the routines that were handed to the per-frame runner after its pass their first step.
    void RunLateArrivals();

    void EndAll();

private:
    struct Timer;
    struct Run;
    using Runs = std::vector<std::shared_ptr<Run>>;

    Timer* MostOverdueTimer() const;
    static void Step(Run& run, Routine::Pass pass);
    static void StepAll(Runs& runs, Routine::Pass pass);

    std::vector<std::shared_ptr<Timer>> timers_;
    Runs routines_;
    Runs frameRoutines_;
    Runs arrivals_;
};

}  // namespace Engine
