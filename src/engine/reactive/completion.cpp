/*
 * Builds completions out of cold sources, so nothing starts until `Subscribe`, and each subscriber
 * gets its own run. `Create` ties the handle of the work to the sink, and the routine and deferred
 * forms are built on it. Sequences subscribe to one step at a time, each step's end starting the
 * next.
 */
#include "engine/reactive/completion.h"

#include <utility>

#include "engine/time/routine.h"

namespace Engine {
namespace {

using Steps = std::shared_ptr<const std::vector<Completion>>;

void RunFrom(const Steps& steps, std::size_t index, const Detail::SinkPtr& sink) {
    // Once the subscriber has gone, no further step starts.
    if (sink->HasEnded()) return;
    if (index == steps->size()) return sink->Complete();
    // The callback shares ownership of the list, so the steps last as long as a run needs them,
    // even if the `Completion` is gone.
    sink->Tie((*steps)[index].Subscribe([steps, index, sink] { RunFrom(steps, index + 1, sink); }));
}

}  // namespace

Completion Completion::Create(std::function<Subscription(Action done)> start) {
    return Completion(Detail::ColdSource(
        [start = std::move(start)](const Detail::SinkPtr& sink) { sink->Tie(start([sink] { sink->Complete(); })); }));
}

Completion Completion::FromRoutine(std::function<Routine()> make) {
    // `make` is called for each subscription, so each one has a routine of its own.
    return Create([make = std::move(make)](Action done) { return StartWorldRoutine(make(), std::move(done)); });
}

Completion Completion::FromFrameRoutine(std::function<Routine()> make) {
    return Create([make = std::move(make)](Action done) { return StartFrameRoutine(make(), std::move(done)); });
}

Completion Completion::Defer(std::function<Completion()> make) {
    return Create([make = std::move(make)](Action done) { return make().Subscribe(std::move(done)); });
}

Completion Completion::Sequence(std::vector<Completion> steps) {
    // Constant and shared: concurrent runs walk the same list, each with its own index.
    const Steps shared = std::make_shared<const std::vector<Completion>>(std::move(steps));
    return Completion(Detail::ColdSource([shared](const Detail::SinkPtr& sink) { RunFrom(shared, 0, sink); }));
}

Completion Completion::All(std::vector<Completion> parts) {
    std::vector<Detail::SourcePtr> sources;
    sources.reserve(parts.size());
    for (Completion& part : parts) sources.push_back(std::move(part.source_));
    return Completion(Detail::Merge(std::move(sources)));
}

Completion Completion::Then(Action action) const {
    // Becomes a second step of a sequence, so the action runs once per subscription, after this
    // has finished, and completes at once.
    return Then(Defer([action = std::move(action)] {
        if (action) action();
        return Done();
    }));
}

Completion Completion::TakeUntilDisabled(Component& component) const {
    return Completion(Detail::TakeUntilDisabled(source_, component));
}

Subscription Completion::Subscribe(Action onDone) const {
    // Null in place of a receiver: with `When`, the stream's values are of no interest, only its
    // end.
    return Detail::Subscribe(source_, nullptr, std::move(onDone));
}

}  // namespace Engine
