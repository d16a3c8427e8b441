#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/object/ref.h"
#include "engine/reactive/subscription.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace Engine {

class TweenRun;

/// What a tween changes.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    /// Reads the start value, once the delay is over.
    virtual void Begin() = 0;
    /// `eased` is the share of the way. Some easings take it below 0 or above 1.
    virtual void Apply(float eased) = 0;
};

/// The handle of a running tween, as the functions of `Tweens` return it. Set it up in the statement that starts it:
///
///     co_await Tweens::Scale(node, Vec3(1), 0.3f).SetEase(Ease::OutBack).InRealTime();
///
/// Nothing changes before the next tween phase. `Dispose` kills it: the value stays where it is, `OnComplete` does not
/// run, and a routine that waits for it goes on. The destruction of its target does the same.
class Tween : public Subscription {
public:
    static constexpr int kForever = -1;

    enum class Loop { Restart, Yoyo };

    /// A handle of nothing, which has already ended.
    Tween() = default;

    /// Starts a tween of any kind. It belongs to `target`, or to the world when that is null.
    static Tween Start(const Object* target, std::unique_ptr<TweenTrack> track, float seconds);

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// For the many settings that offer both.
    Tween SetEase(bool useCurve, const Curve& curve, Ease ease) const;
    Tween SetClock(Clock clock) const;
    Tween InRealTime() const { return SetClock(Clock::Real); }
    /// `count` passes in all, each of the full duration: two of `Yoyo` go there and back.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// After each change of the value.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

private:
    explicit Tween(const std::shared_ptr<TweenRun>& run);

    template <class Change>
    Tween With(Change change) const;

    TweenRun* run_ = nullptr;  // The base keeps it alive.
};

}  // namespace Engine
