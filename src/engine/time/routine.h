#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/object/ref.h"
#include "engine/reactive/completion.h"
#include "engine/time/time.h"

namespace Engine {

/// What a routine waits for with `co_await`.
struct [[nodiscard]] Wait {
    /// Not before this frame, nor before this moment of that clock.
    std::int64_t frame = 0;
    double due = 0;
    Clock clock = Clock::Scaled;
    std::function<bool()> condition;
    bool endOfFrame = false;
};

/// Goes on at time scale 0.
Wait NextFrame();
/// At least one frame, even for 0.
Wait Seconds(float seconds, Clock clock = Clock::Scaled);
Wait RealSeconds(float seconds);
/// After this frame has been drawn.
Wait EndOfFrame();
/// Asks once a frame, and does not wait at all when the answer is already true.
Wait Until(std::function<bool()> condition);

/// A coroutine that the engine steps. It takes its parameters by value and is never a capturing lambda.
///
/// It can `co_await` a `Wait`, another `Routine`, a `Completion`, a stream (until that completes) or the handle of
/// something under way, such as a tween (until that ends in any way). A routine that is a method of a component never
/// runs on after that component has been destroyed, wherever it was started.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// Where in the frame a routine is being stepped.
    enum class Pass { Main, EndOfFrame };

    /// An empty routine, which has nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait if the current one is over, unless `run` has ended. True once there is nothing left to
    /// do. Throws what the routine throws.
    bool Step(const Activity& run, Pass pass);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

class Routine::promise_type {
public:
    struct Awaiter {
        promise_type& promise;
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    promise_type() = default;
    /// A method's coroutine is handed its object first.
    template <class Self, class... Parameters>
        requires std::is_base_of_v<Object, Self>
    explicit promise_type(Self& self, Parameters&...) : object_(&self), hasObject_(true) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(Routine child);
    Awaiter await_transform(const Subscription& underWay);
    Awaiter await_transform(const Completion& completion);
    template <class T>
    Awaiter await_transform(const Observable<T>& stream) {
        return await_transform(Completion::When(stream));
    }

private:
    friend class Routine;

    bool WaitIsOver(Pass pass) const;

    Ref<const Object> object_;
    bool hasObject_ = false;
    Wait wait_;
    Routine child_;
    SubscriptionGroup awaited_;
    std::exception_ptr error_;
};

/// Takes the first step inside the call. The routine belongs to the world: it runs on for hidden nodes and across
/// scene unloads. `onFinished` runs when it ends by itself or by an error, not when its handle is disposed.
Subscription StartWorldRoutine(Routine routine, Action onFinished = {});

/// Hands a routine to the per-frame runner, which takes the first step later in this frame. So one that begins by
/// waiting a frame goes on in the next frame, whenever it was started.
Subscription StartFrameRoutine(Routine routine, Action onFinished = {});

}  // namespace Engine
