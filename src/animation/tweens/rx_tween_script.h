#pragma once

#include "animation/tweens/base_tween_script.h"

namespace Orvik {

/// Sweeps one part of a pose back and forth between `to1` and `to2`, until it is stopped or disabled.
class RxTweenScript : public BaseTweenScript {
public:
    ENGINE_NESTED_ENUM(Type, LocalPosition, LocalEuler, LocalScale, AnchoredPosition);

    Vec3 to1{0};
    Vec3 to2{0};
    /// The share of a sweep at which it starts, and rests for `delay`.
    float fromT = 0.5f;
    /// Of one sweep.
    float time = 1;
    float delay = 1;
    /// Heads for `to1` first.
    bool reverse = false;
    Curve moveCurve = Curve::Linear();
    Type type = Type::LocalPosition;
    /// What `AnchoredPosition` moves; this node when null.
    Ref<Node> rectTransform;
    /// Has no effect.
    float testT = 0;
    /// The phase last applied: 0 at `to1` and 1 at `to2`.
    float lastT = 0;

    void Tween() override;
    void StopTween() override;
    void ApplyT(float t);

private:
    Routine Sweep();

    Subscription sweep_;

    ENGINE_TYPE(RxTweenScript, BaseTweenScript,
                (to1, to2, fromT, time, delay, reverse, moveCurve, type, rectTransform, testT, lastT))
};

/// A multiplier and its range, which includes both ends.
struct MultipleArrow {
    int multiple = 0;
    float from = 0;
    float to = 0;

    ENGINE_RECORD(MultipleArrow, (multiple, from, to))
};

/// The pointer of a reward wheel: where it stands decides the multiplier.
class RxTweenScript_MultipleIndicator : public RxTweenScript {
public:
    std::vector<MultipleArrow> data;

    virtual float CompareValue() const { return lastT; }
    /// That of the first range which holds `CompareValue`. Outside all of them both it and `index` are 0.
    virtual int GetMultiple(int& index) const;
    virtual int GetMultiple() const;

    ENGINE_TYPE(RxTweenScript_MultipleIndicator, RxTweenScript, (data))
};

}  // namespace Orvik
