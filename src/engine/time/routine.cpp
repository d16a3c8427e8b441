/*
 * Steps coroutines that suspend on waits or on other routines. Each `co_await` passes through an
 * `await_transform`, which stores a wait or a child in the promise and says whether suspending is
 * needed at all; `Step` later finds out whether that is over and resumes. Completions and handles
 * are reduced to a condition that is asked again on each main pass.
 */
#include "engine/time/routine.h"

#include "engine/object/per_run.h"
#include "engine/time/frame_clock.h"
#include "engine/time/scheduler.h"

namespace Engine {

Wait NextFrame() { return {.frame = Time::FrameCount() + 1}; }

Wait Seconds(float seconds, Clock clock) {
    return {.frame = Time::FrameCount() + 1, .due = PerRun<FrameClock>().Due(seconds, clock), .clock = clock};
}

Wait RealSeconds(float seconds) { return Seconds(seconds, Clock::Real); }
Wait EndOfFrame() { return {.endOfFrame = true}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

bool Routine::Step(const Activity& run, Pass pass) {
    if (!handle_) return true;
    promise_type& promise = handle_.promise();
    // The resumed code may have awaited a child, whose first step is then taken at once by another
    // round.
    do {
        // The component is gone, so the routine counts as finished without being resumed.
        if (promise.hasObject_ && !promise.object_) return true;
        if (promise.child_.handle_) {
            try {
                if (!promise.child_.Step(run, pass)) return false;
            } catch (...) {
                // Kept for `await_resume`, which throws it inside the parent at its `co_await`.
                promise.error_ = std::current_exception();
            }
            promise.child_ = Routine();
        } else if (!promise.WaitIsOver(pass)) {
            return false;
        }
        // Stepping the child or asking the condition may have ended the run.
        if (run.HasEnded()) return false;

        handle_.resume();
        if (handle_.done()) {
            if (promise.error_) std::rethrow_exception(promise.error_);
            return true;
        }
    } while (promise.child_.handle_);
    return false;
}

bool Routine::promise_type::WaitIsOver(Pass pass) const {
    // An untouched `Wait` means that nothing has been awaited yet, so the first step may run in
    // either pass.
    const bool isFirstStep = wait_.frame == 0 && !wait_.condition && !wait_.endOfFrame;
    if (isFirstStep) return true;
    if (wait_.endOfFrame != (pass == Pass::EndOfFrame)) return false;
    const FrameClock& clock = PerRun<FrameClock>();
    return clock.Frame() >= wait_.frame && clock.HasReached(wait_.due, wait_.clock) &&
           (!wait_.condition || wait_.condition());
}

void Routine::promise_type::Awaiter::await_resume() const {
    promise.wait_.condition = nullptr;
    // Taking the error out keeps one that the parent catches from being thrown again when the
    // parent finishes.
    if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait) {
    wait_ = std::move(wait);
    return {*this, wait_.condition && WaitIsOver(Pass::Main)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child) {
    child_ = std::move(child);
    return {*this, !child_.handle_};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Subscription& underWay) {
    return await_transform(Until([underWay] { return !underWay.IsActive(); }));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Completion& completion) {
    return await_transform(completion.Subscribe().AddTo(awaited_));
}

Subscription StartWorldRoutine(Routine routine, Action onFinished) {
    return PerRun<Scheduler>().StartRoutine(std::move(routine), std::move(onFinished));
}

Subscription StartFrameRoutine(Routine routine, Action onFinished) {
    return PerRun<Scheduler>().AddFrameRoutine(std::move(routine), std::move(onFinished));
}

}  // namespace Engine
