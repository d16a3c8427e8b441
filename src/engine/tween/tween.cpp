/*
 * Creates tweens and changes their settings through handles. `Start` makes the shared `TweenRun`,
 * adds it to the runner of the world and returns a handle to it. The setters go through `With`,
 * which writes to that run and returns a copy of the handle, so a chain of calls sets up one
 * tween.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/object/per_run.h"
#include "engine/tween/tween_runner.h"

namespace Engine {

Tween::Tween(const std::shared_ptr<TweenRun>& run) : Subscription(run), run_(run.get()) {}

Tween Tween::Start(const Object* target, std::unique_ptr<TweenTrack> track, float seconds) {
    const auto run = std::make_shared<TweenRun>(target, std::move(track), seconds);
    PerRun<TweenRunner>().Add(run);
    return Tween(run);
}

template <class Change>
Tween Tween::With(Change change) const {
    // Settings on an ended tween are dropped. The check also keeps the null `run_` of an empty
    // handle from being followed.
    if (IsActive()) change(*run_);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenRun& run) { run.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& run) {
        run.ease = ease;
        // A curve takes precedence over `ease` when the tween is evaluated, so one set earlier has
        // to go.
        run.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenRun& run) { run.curve = std::move(curve); });
}

Tween Tween::SetEase(bool useCurve, const Curve& curve, Ease ease) const {
    return useCurve ? SetEase(curve) : SetEase(ease);
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](TweenRun& run) { run.clock = clock; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenRun& run) {
        // -3 passes means forever, and 0 still plays once.
        run.passes = count < 0 ? kForever : std::max(count, 1);
        run.loop = loop;
    });
}

Tween Tween::OnUpdate(Action action) const {
    // Replaces the earlier action. This also works from within that action, since `TweenRun::Show`
    // puts the old one back only if no new one was set.
    return With([&](TweenRun& run) { run.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenRun& run) { run.onComplete = std::move(action); });
}

}  // namespace Engine
