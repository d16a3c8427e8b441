/*
 * Sweeps a pose with a routine that turns elapsed time into a share, bends it by the curve and
 * hands it to `ApplyT`, which writes the pose and notes the phase. The indicator looks its
 * multiplier up by that phase, which a stop leaves as it was.
 */
#include "animation/tweens/rx_tween_script.h"

namespace Orvik {

ENGINE_REGISTER(RxTweenScript, MultipleArrow, RxTweenScript_MultipleIndicator);

void RxTweenScript::Tween() {
    BaseTweenScript::Tween();
    // The sweep before would go on fighting this one for the pose.
    sweep_.Dispose();
    // `fromT` counts along the heading: 0.25 in reverse starts at phase 0.75, nearer to `to2`. The
    // pose is written now because the routine first waits for `delay`.
    ApplyT(reverse ? 1 - fromT : fromT);
    sweep_ = StartWorldRoutine(Sweep()).AddTo(UntilDisabled());
}

void RxTweenScript::StopTween() {
    BaseTweenScript::StopTween();
    sweep_.Dispose();
}

Routine RxTweenScript::Sweep() {
    float elapsed = fromT * time;
    bool backwards = reverse;
    co_await Seconds(delay);
    while (true) {
        if (elapsed > time) {
            backwards = !backwards;
            // The overshoot is carried into the next sweep: with a `time` of 1, an elapsed 1.1
            // becomes 0.1 of the way back.
            elapsed = Wrap(elapsed, time);
        }
        const float share = TimeFraction(elapsed, time);
        ApplyT(moveCurve.Evaluate(backwards ? 1 - share : share));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

void RxTweenScript::ApplyT(float t) {
    lastT = t;
    const Vec3 blend = Lerp(to1, to2, t);
    switch (type) {
        case Type::LocalPosition: return GetNode().SetLocalPosition(blend);
        case Type::LocalEuler: return GetNode().SetLocalEulerAngles(blend);
        case Type::LocalScale: return GetNode().SetLocalScale(blend);
        case Type::AnchoredPosition:
            return (rectTransform ? *rectTransform : GetNode()).SetAnchoredPosition(Vec2(blend));
    }
    throw std::out_of_range("type");
}

int RxTweenScript_MultipleIndicator::GetMultiple(int& index) const {
    const float value = CompareValue();
    for (index = 0; index < Count(data); ++index) {
        if (data[index].from <= value && value <= data[index].to) return data[index].multiple;
    }
    index = 0;
    return 0;
}

int RxTweenScript_MultipleIndicator::GetMultiple() const {
    int index = 0;
    return GetMultiple(index);
}

}  // namespace Orvik
