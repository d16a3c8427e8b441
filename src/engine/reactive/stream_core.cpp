/*
 * Carries untyped values from sources to subscribers. Subscribe wraps the callbacks in a Sink and
 * attaches it to a Source, which then calls Next and Complete on it. An operator is a cold source:
 * attaching to it makes an inner sink through Connect, which feeds the outer one. Completion runs
 * down from source to subscriber, while ending an outer sink runs back up through the
 * subscriptions tied to it. Callbacks may deliver, subscribe or end things again while a call is
 * under way, so state is changed before they are called.
 */
#include "engine/reactive/stream_core.h"

#include <algorithm>
#include <utility>

#include "engine/object/component.h"
#include "engine/object/errors.h"
#include "engine/object/per_run.h"

namespace Engine::Detail {
namespace {

/// The links of a cold stream hold each other until it ends, so one that is still under way has to end with the world.
struct ColdSubscribers : SubscriptionGroup {};

class Cold final : public Source {
public:
    explicit Cold(std::function<void(const SinkPtr&)> start) : start_(std::move(start)) {}

    void Attach(const SinkPtr& sink) override {
        try {
            start_(sink);
        } catch (...) {
            ReportException("starting a stream");
            // The subscriber still gets its completion callback. If `start_` had already ended the
            // sink, this does nothing.
            sink->Complete();
        }
        if (!sink->HasEnded()) PerRun<ColdSubscribers>().Add(Subscription(sink));
    }

private:
    std::function<void(const SinkPtr&)> start_;
};

/// Feeds `out` from `source` for as long as `out` lasts.
void Connect(const SourcePtr& source, const SinkPtr& out, Sink::Receiver receive, Action onCompleted) {
    const auto sink = std::make_shared<Sink>(std::move(receive), std::move(onCompleted));
    // Tied before attaching, because the source may deliver at once and `out` may end during that;
    // the tie is what then ends the inner sink.
    out->Tie(Subscription(sink));
    // If `out` had already ended, Tie has just disposed the sink, and the source is not started at
    // all.
    if (sink->HasEnded()) return;
    if (source) {
        source->Attach(sink);
    } else {
        sink->Complete();
    }
}

// The sink holds `out` while `out` holds the sink through its ties. Ending either drops its side
// of that cycle.
Sink::Receiver PassTo(const SinkPtr& out) {
    return [out](const void* value) { out->Next(value); };
}

Action Completing(const SinkPtr& out) {
    return [out] { out->Complete(); };
}

SourcePtr TakeUntil(SourcePtr source, Component& component, SubscriptionGroup& (Component::*group)()) {
    return ColdSource([source = std::move(source), owner = Ref(&component), group](const SinkPtr& out) {
        if (!owner) return out->Complete();
        // The same handle sits in the component's group and in the ties of `out`. If the group is
        // cleared first, `out` completes. If `out` ends first, its tie runs the action, whose
        // Complete finds the sink ended and returns, and the group can drop the handle.
        out->Tie(Subscription::OnDispose(Completing(out)).AddTo((*owner.*group)()));
        Connect(source, out, PassTo(out), Completing(out));
    });
}

}  // namespace

void Sink::Next(const void* value) {
    if (HasEnded() || !receive_) return;
    // A receiver can cause another Next on this sink, so calls are counted. A sink that ends
    // during a call keeps `receive_` until the outermost one returns, since a function must not be
    // destroyed while it runs.
    ++activeCalls_;
    Guarded("a subscriber", [&] { receive_(value); });
    if (--activeCalls_ == 0 && HasEnded()) receive_ = nullptr;
}

void Sink::Complete() {
    if (HasEnded()) return;
    // Taken out first because End clears it. The sink has ended by the time the callback runs, so
    // a nested Complete does nothing. A plain End drops the callback without calling it.
    const Action onCompleted = std::exchange(onCompleted_, nullptr);
    End();
    if (onCompleted) Guarded("a completion callback", onCompleted);
}

void Sink::Tie(Subscription subscription) {
    if (HasEnded()) {
        // OnEnd has already run and will not come again, so nothing would ever dispose this later.
        subscription.Dispose();
    } else {
        tied_.Add(std::move(subscription));
    }
}

// The callbacks go as soon as they are not running, since what they captured may well hold this sink.
void Sink::OnEnd() {
    tied_.Clear();
    onCompleted_ = nullptr;
    if (activeCalls_ == 0) receive_ = nullptr;
}

Broadcaster::~Broadcaster() {
    // End, not Complete: subscribers of a destroyed source get no completion callback.
    for (const SinkPtr& sink : std::exchange(sinks_, {})) sink->End();
}

void Broadcaster::Attach(const SinkPtr& sink) {
    if (completed_) return sink->Complete();
    // Ended sinks are swept only when the vector is full, and not during a delivery, whose indexes
    // would shift. With 8 places full and 5 sinks ended, 3 stay and the next 5 fit before another
    // sweep; with all 8 alive, the room grows to 16.
    if (activeDeliveries_ == 0 && sinks_.size() == sinks_.capacity()) {
        std::erase_if(sinks_, [](const SinkPtr& old) { return old->HasEnded(); });
        sinks_.reserve(sinks_.size() * 2);
    }
    sinks_.push_back(sink);
}

void Broadcaster::Deliver(const void* value, Overtaken overtaken) {
    const std::uint64_t delivery = ++deliveries_;
    ++activeDeliveries_;
    // By index, up to the count at the start: a sink that joins meanwhile waits for the next value.
    for (std::size_t i = 0, count = sinks_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // A nested delivery has raised `deliveries_`. If delivery 5 sets off 6 from its second
        // sink, 6 reaches the sinks first; on return 5 no longer matches and stops, so later sinks
        // don't get the older value after the newer one.
        if (overtaken == Overtaken::Stops && delivery != deliveries_) break;
        sinks_[i]->Next(value);
    }
    if (--activeDeliveries_ == 0) std::erase_if(sinks_, [](const SinkPtr& sink) { return sink->HasEnded(); });
}

void Broadcaster::Complete() {
    // Set first, so a sink attached from a completion callback completes at once instead of being
    // stored. The loop uses a copy because a callback may start a delivery, which erases from
    // `sinks_`.
    completed_ = true;
    for (const SinkPtr& sink : std::vector(sinks_)) sink->Complete();
}

bool Broadcaster::HasSinks() const {
    // Ended sinks can linger until the next sweep, so a vector that is not empty proves nothing.
    return std::ranges::any_of(sinks_, [](const SinkPtr& sink) { return !sink->HasEnded(); });
}

SourcePtr ColdSource(std::function<void(const SinkPtr&)> start) { return std::make_shared<Cold>(std::move(start)); }

Subscription Subscribe(const SourcePtr& source, Sink::Receiver receive, Action onCompleted) {
    const auto sink = std::make_shared<Sink>(std::move(receive), std::move(onCompleted));
    // A copy, because the first value may already destroy whatever holds the source.
    if (const SourcePtr held = source) {  // NOLINT(performance-unnecessary-copy-initialization)
        held->Attach(sink);
    } else {
        sink->Complete();
    }
    return Subscription(sink);
}

SourcePtr Pipe(SourcePtr source, std::function<void(const void* value, Sink& out)> step) {
    return ColdSource([source = std::move(source), step = std::move(step)](const SinkPtr& out) {
        // The receiver holds its own copy of `step`, so a counter inside it, as in Take and Skip,
        // starts afresh for each subscriber.
        Connect(source, out, [step, out](const void* value) { step(value, *out); }, Completing(out));
    });
}

SourcePtr Take(SourcePtr source, int count) {
    if (count <= 0) return nullptr;
    return Pipe(std::move(source), [count](const void* value, Sink& out) mutable {
        if (count == 0) return;
        // Counted down before passing the value on, so that a value arriving from within
        // `out.Next` is counted correctly. With a count of 1, the first value leaves 0 and is the
        // last; one that comes during its delivery is dropped above.
        const bool isLast = --count == 0;
        out.Next(value);
        if (isLast) out.Complete();
    });
}

SourcePtr Skip(SourcePtr source, int count) {
    return Pipe(std::move(source), [count](const void* value, Sink& out) mutable {
        if (count > 0) {
            --count;
        } else {
            out.Next(value);
        }
    });
}

SourcePtr Merge(std::vector<SourcePtr> sources) {
    if (sources.empty()) return nullptr;
    return ColdSource([sources = std::move(sources)](const SinkPtr& out) {
        // Starts at the full number, so a source that completes while being connected cannot
        // finish `out` early: of 3 sources, a null first one leaves 2.
        const auto unfinished = std::make_shared<std::size_t>(sources.size());
        for (const SourcePtr& source : sources) {
            Connect(source, out, PassTo(out), [out, unfinished] {
                if (--*unfinished == 0) out->Complete();
            });
        }
    });
}

SourcePtr TakeUntilDisabled(SourcePtr source, Component& component) {
    return TakeUntil(std::move(source), component, &Component::UntilDisabled);
}

SourcePtr TakeUntilDestroyed(SourcePtr source, Component& component) {
    return TakeUntil(std::move(source), component, &Component::UntilDestroyed);
}

}  // namespace Engine::Detail
