/*
 * Drives numbers and node positions with routines that add up frame time, report through callbacks
 * and wait for the next frame. Both one-way value routines share a worker with an optional curve,
 * and the round trip runs the same travel routine twice with its ends swapped. A path finishes
 * each leg before the next begins. The loops differ in whether they add the frame time before or
 * after reporting, which decides whether the starting value is seen.
 */
#include "foundation/timing/value_routines.h"

namespace Orvik {

namespace {

/// Unlike `Lerp` it gives exactly `to` at the end.
float Between(float from, float to, float share) { return share == 1 ? to : LerpUnclamped(from, to, share); }

Routine ReportValue(float from, float to, float time, FloatCallback onUpdate, std::optional<Curve> curve, float delay) {
    if (delay > 0) co_await Seconds(delay);
    for (float t = 0; t < time;) {
        t += Time::Delta();
        const float progress = TimeFraction(t, time);
        // With a curve, the last report is exactly `to` only if the curve ends at 1. Values
        // outside 0 to 1 go beyond the two ends.
        onUpdate(Between(from, to, curve ? curve->Evaluate(progress) : progress));
        // Also waits after the last report, so the routine ends one frame later than that.
        co_await NextFrame();
    }
}

void Place(const RxTweenEnumeratorData& leg, Vec2 position) {
    if (leg.IsLocal) {
        leg.Target->SetLocalPosition(Vec3(position, 0));
    } else {
        leg.Target->SetPosition(Vec3(position, 0));
    }
}

void Advance(const RxTweenEnumeratorData& leg, Vec2 position) {
    Place(leg, position);
    if (leg.OnUpdate) leg.OnUpdate();
}

Routine FollowLeg(RxTweenEnumeratorData leg) {
    // Comes before the delay, so the target waits at the start of its leg. `OnUpdate` is not
    // called for this placement.
    Place(leg, leg.From);
    if (leg.DelayBefore > 0) co_await Seconds(leg.DelayBefore);

    // Read back after the delay, so the leg sets out from wherever the target is by then.
    const Vec2 start(leg.IsLocal ? leg.Target->LocalPosition() : leg.Target->Position());
    // A distance of 6 at a speed of 3 takes 2 seconds.
    const float duration = leg.UseSpeed ? SafeDivide(glm::distance(start, leg.To), leg.Speed) : leg.Duration;
    // The body runs only while `t` is below the duration, so there is no division by zero, and a
    // leg without duration goes straight to its end.
    for (float t = 0; t < duration; t += Time::Delta()) {
        const float progress = t / duration;
        Advance(leg, Lerp(start, leg.To, leg.UseCurve ? leg.Curve.Evaluate(progress) : Evaluate(leg.Ease, progress)));
        co_await NextFrame();
    }
    // The loop stops short of a progress of 1, so this step puts the target exactly on `To`,
    // whatever the easing gives there.
    Advance(leg, leg.To);
    if (leg.OnFinish) leg.OnFinish();
}

/// One way of a round trip. It ends on an exact report of `to`.
Routine Travel(float from, float to, float time, FloatCallback onUpdate) {
    // Waits before it reports, so `from` itself is left to the caller. With a `time` of 0 only
    // `to` is reported.
    for (float t = 0; t < time;) {
        co_await NextFrame();
        t += Time::Delta();
        onUpdate(Lerp(from, to, t / time));
    }
    onUpdate(to);
}

}  // namespace

namespace OrvikExtensions {

Routine TimeTweenEnumerator(float time, float delay, FloatCallback onChange, bool invokeZeroOnStart) {
    if (invokeZeroOnStart) onChange(0);
    if (delay > 0) co_await Seconds(delay);
    if (!invokeZeroOnStart) onChange(0);
    co_await NextFrame();
    for (float t = 0; t < time;) {
        t += Time::Delta();
        // Not clamped: a `time` of 1 with frames of 0.4 reports 0.4, 0.8 and 1.2, and the closing
        // 1 follows a frame later.
        onChange(t / time);
        co_await NextFrame();
    }
    onChange(1);
}

Completion TimeTweenObservable(float time, float delay, FloatCallback onChange, bool invokeZeroOnStart) {
    return Completion::FromRoutine(
        [=, onChange = std::move(onChange)] { return TimeTweenEnumerator(time, delay, onChange, invokeZeroOnStart); });
}

Routine IEDoValue(float from, float to, float time, FloatCallback onUpdate, float delay) {
    return ReportValue(from, to, time, std::move(onUpdate), std::nullopt, delay);
}

Routine IEDoValue(float from, float to, float time, FloatCallback onUpdate, Curve curve, float delay) {
    return ReportValue(from, to, time, std::move(onUpdate), std::move(curve), delay);
}

Routine IeDoValueLoopYoYo(float from, float to, float moveTime, FloatCallback onUpdate, FloatCallback onUpdateYoYo) {
    float elapsed = 0;
    bool returning = false;
    while (true) {
        elapsed += Time::Delta();
        // The test for a positive time also keeps `fmod` from a zero divisor.
        if (moveTime > 0 && elapsed > moveTime) {
            returning = !returning;
            // Keeps the surplus so that the rhythm does not drift: with a `moveTime` of 1, an
            // elapsed 1.1 becomes 0.1. On the first turn the saw-tooth is then at a tenth of its
            // way and the other value at nine tenths.
            elapsed = std::fmod(elapsed, moveTime);
        }
        const float progress = TimeFraction(elapsed, moveTime);
        onUpdate(Lerp(from, to, progress));
        onUpdateYoYo(Lerp(from, to, returning ? 1 - progress : progress));
        co_await NextFrame();
    }
}

Routine IeDoValueLoopYoYo(float from, float to, float moveTime, FloatCallback onUpdateYoYo) {
    // The worker calls both callbacks without a test, so the unused one must be a function that
    // does nothing, not an empty one.
    return IeDoValueLoopYoYo(from, to, moveTime, [](float) {}, std::move(onUpdateYoYo));
}

Routine RxTweenPath(std::vector<RxTweenEnumeratorData> data) {
    // A routine for each leg, so that a path which one leg's `OnFinish` cancels does not begin the next.
    for (RxTweenEnumeratorData& leg : data) co_await FollowLeg(std::move(leg));
}

float CalculateTime(Vec3 from, Vec3 to, float speed) { return SafeDivide(glm::distance(from, to), speed); }

}  // namespace OrvikExtensions

Routine OrvikCoroutine::IeLoopYoYo(float from, float to, float time, FloatCallback onUpdate, float delay,
                                   float delay2) {
    if (delay > 0) co_await Seconds(delay);
    // Reports the start once, as neither trip reports the value it sets out from.
    onUpdate(from);
    // The callback is copied, not moved, because the way back needs it too.
    co_await Travel(from, to, time, onUpdate);
    if (delay2 > 0) co_await Seconds(delay2);
    co_await Travel(to, from, time, onUpdate);
}

}  // namespace Orvik
