#pragma once

#include <type_traits>
#include <utility>

#include "engine/reactive/stream_core.h"

namespace Engine {

/// The value of a stream that only says "now".
struct Unit {};

/// A stream of values, delivered synchronously. A default one is empty and completes at once.
template <class T = Unit>
class Observable {
public:
    Observable() = default;
    explicit Observable(Detail::SourcePtr source) : source_(std::move(source)) {}

    /// `onNext` takes the value or nothing. The subscriber stays until the handle is disposed or the stream ends, so a
    /// component's callback needs `.AddTo(*this)`.
    template <class Callback>
    Subscription Subscribe(Callback onNext, Action onCompleted = {}) const {
        const auto receive = [onNext = std::move(onNext)](const void* value) mutable { Call(onNext, value); };
        return Detail::Subscribe(source_, receive, std::move(onCompleted));
    }

    template <class Predicate>
    Observable Where(Predicate passes) const {
        return Observable(
            Detail::Pipe(source_, [passes = std::move(passes)](const void* value, Detail::Sink& out) mutable {
                if (Call(passes, value)) out.Next(value);
            }));
    }

    template <class Map>
    auto Select(Map map) const {
        using Result = std::decay_t<decltype(Call(map, nullptr))>;
        return Observable<Result>(
            Detail::Pipe(source_, [map = std::move(map)](const void* value, Detail::Sink& out) mutable {
                const Result result = Call(map, value);
                out.Next(&result);
            }));
    }

    Observable Take(int count) const { return Observable(Detail::Take(source_, count)); }
    Observable Skip(int count) const { return Observable(Detail::Skip(source_, count)); }
    Observable Merge(const Observable& other) const { return Observable(Detail::Merge({source_, other.source_})); }

    /// Completes at the component's next disabling.
    Observable TakeUntilDisabled(Component& component) const {
        return Observable(Detail::TakeUntilDisabled(source_, component));
    }
    Observable TakeUntilDestroyed(Component& component) const {
        return Observable(Detail::TakeUntilDestroyed(source_, component));
    }

    const Detail::SourcePtr& Source() const { return source_; }

private:
    template <class Callback>
    static decltype(auto) Call(Callback& callback, const void* value) {
        if constexpr (std::is_invocable_v<Callback&, const T&>) {
            return callback(*static_cast<const T*>(value));
        } else {
            return callback();
        }
    }

    Detail::SourcePtr source_;
};

/// An event. Subscribers are called in order; one that is added during a delivery misses that value.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Observable<T>(std::make_shared<Detail::Broadcaster>()) {}
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    void Publish(const T& value) const { Hub()->Deliver(&value, Detail::Broadcaster::Overtaken::Continues); }
    void Publish() const
        requires std::is_same_v<T, Unit>
    {
        Publish(Unit());
    }
    void Complete() const { Hub()->Complete(); }
    bool HasSubscribers() const { return Hub()->HasSinks(); }

private:
    // An owning pointer, because a subscriber may destroy the subject.
    std::shared_ptr<Detail::Broadcaster> Hub() const {
        return std::static_pointer_cast<Detail::Broadcaster>(this->Source());
    }
};

/// A value that can be watched: a subscriber gets the current value at once and then each change. A subscriber may set
/// it; those after it then see only the newer value.
template <class T>
class Reactive : public Observable<T> {
public:
    Reactive() : Reactive(T()) {}
    explicit Reactive(T value) : Observable<T>(std::make_shared<Cell>(std::move(value))) {}
    Reactive(Reactive&&) noexcept = default;
    Reactive& operator=(const Reactive&) = delete;

    const T& Value() const { return GetCell().value; }

    /// Tells nobody when the value is equal to the current one.
    void Set(T value) {
        if (!(value == Value())) SetAndNotify(std::move(value));
    }

    void SetAndNotify(T value) {
        const Detail::SourcePtr keepAlive = this->Source();
        GetCell().value = value;
        GetCell().Deliver(&value, Detail::Broadcaster::Overtaken::Stops);
    }

private:
    struct Cell final : Detail::Broadcaster {
        explicit Cell(T initial) : value(std::move(initial)) {}

        void Attach(const Detail::SinkPtr& sink) override {
            Broadcaster::Attach(sink);
            const T current = value;
            sink->Next(&current);
        }

        T value;
    };

    Cell& GetCell() const { return static_cast<Cell&>(*this->Source()); }
};

}  // namespace Engine
