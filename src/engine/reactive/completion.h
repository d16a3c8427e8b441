#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/observable.h"

namespace Engine {

class Routine;

/// "When this has finished." It is cold: each `Subscribe` starts the work anew, and disposing the handle stops it.
/// A default one is already done and completes inside `Subscribe`, as does an empty `Sequence` or `All`.
class [[nodiscard]] Completion {
public:
    Completion() = default;

    static Completion Done() { return {}; }
    /// `start` begins the work, calls `done` at its end and returns the handle that stops it.
    static Completion Create(std::function<Subscription(Action done)> start);
    /// Runs the routine in the world. One that fails or loses its object counts as finished, so that nobody waits on.
    static Completion FromRoutine(std::function<Routine()> make);
    /// The same on the per-frame runner.
    static Completion FromFrameRoutine(std::function<Routine()> make);
    /// Asks `make` what to wait for only when subscribed to.
    static Completion Defer(std::function<Completion()> make);
    static Completion Sequence(std::vector<Completion> steps);
    static Completion All(std::vector<Completion> parts);

    /// Finishes when the stream completes; use `Take(1)` for its next value.
    template <class T>
    static Completion When(const Observable<T>& stream) {
        return Completion(stream.Source());
    }

    Completion Then(Completion next) const { return Sequence({*this, std::move(next)}); }
    Completion Then(Action action) const;
    /// Also finishes, stopping the work, at the component's next disabling.
    Completion TakeUntilDisabled(Component& component) const;

    Subscription Subscribe(Action onDone = {}) const;

private:
    explicit Completion(Detail::SourcePtr source) : source_(std::move(source)) {}

    Detail::SourcePtr source_;
};

}  // namespace Engine
