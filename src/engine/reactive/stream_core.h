#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

/// The untyped machinery of streams, compiled once. `Observable<T>` only adds the casts.

namespace Engine::Detail {

/// One subscriber. Calling it is an error boundary.
class Sink final : public Activity {
public:
    using Receiver = std::function<void(const void* value)>;

    Sink(Receiver receive, Action onCompleted) : receive_(std::move(receive)), onCompleted_(std::move(onCompleted)) {}

    void Next(const void* value);
    void Complete();
    /// Disposes `subscription` when this sink ends.
    void Tie(Subscription subscription);

private:
    void OnEnd() override;

    Receiver receive_;
    Action onCompleted_;
    SubscriptionGroup tied_;
    int activeCalls_ = 0;
};

using SinkPtr = std::shared_ptr<Sink>;

class Source {
public:
    virtual ~Source() = default;
    virtual void Attach(const SinkPtr& sink) = 0;
};

using SourcePtr = std::shared_ptr<Source>;

/// A hot source: it delivers to its sinks in the order in which they came.
class Broadcaster : public Source {
public:
    /// What becomes of a delivery when one of its subscribers starts another.
    enum class Overtaken { Continues, Stops };

    ~Broadcaster() override;

    void Attach(const SinkPtr& sink) override;
    void Deliver(const void* value, Overtaken overtaken);
    void Complete();
    bool HasSinks() const;

private:
    std::vector<SinkPtr> sinks_;
    std::uint64_t deliveries_ = 0;
    int activeDeliveries_ = 0;
    bool completed_ = false;
};

/// A cold source: `start` runs once for each subscriber.
SourcePtr ColdSource(std::function<void(const SinkPtr&)> start);
/// A null source is an empty stream, which completes at once.
Subscription Subscribe(const SourcePtr& source, Sink::Receiver receive, Action onCompleted);

/// `step` is copied for each subscriber and decides what that one gets of each value.
SourcePtr Pipe(SourcePtr source, std::function<void(const void* value, Sink& out)> step);
SourcePtr Take(SourcePtr source, int count);
SourcePtr Skip(SourcePtr source, int count);
SourcePtr Merge(std::vector<SourcePtr> sources);
SourcePtr TakeUntilDisabled(SourcePtr source, Component& component);
SourcePtr TakeUntilDestroyed(SourcePtr source, Component& component);

}  // namespace Engine::Detail
