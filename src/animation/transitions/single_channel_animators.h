#pragma once

#include "animation/core/base_rx_animator.h"
#include "animation/tweens/animation_data.h"

namespace Orvik {

/// A change of scale with an easing for each axis.
struct RxAnimatorScaleAdvanced {
    Vec3 value{0};
    float time = 0.3f;
    bool useCurve = false;
    Curve curveX;
    Curve curveY;
    Curve curveZ;
    Ease easeX = Ease::Linear;
    Ease easeY = Ease::Linear;
    Ease easeZ = Ease::Linear;

    /// Each axis's share of the way.
    Vec3 Eased(float progress) const;

    ENGINE_RECORD(RxAnimatorScaleAdvanced, (value, time, useCurve, curveX, curveY, curveZ, easeX, easeY, easeZ))
};

/// Grows from `scaleIn.value` to the node's own scale, in game time.
class RxScaleIn : public BaseRxAnimatorInOnly {
public:
    /// Goes from the node's own scale to `scaleIn.value` and back instead.
    bool yoyo = false;
    RxAnimatorScaleAdvanced scaleIn;
    /// Has no effect.
    RxAnimatorScaleAdvanced scaleOut;

    void ResetAnimation(bool setActive) override;

protected:
    void Register() override;
    Routine ThisDoAnimate_In() override;

private:
    Vec3 ScaleAt(float progress) const;

    Vec3 startScale_{1};

    ENGINE_TYPE(RxScaleIn, BaseRxAnimatorInOnly, (yoyo, scaleIn, scaleOut))
};

/// Turns to one set of angles for in and to another for out, in game time. It never shows its node.
class RxRotate : public BaseRxAnimator {
public:
    bool activeIn = false;
    AnimationData eulerIn{.y = 90, .time = 1, .ease = Ease::Linear};
    bool activeOut = false;
    AnimationData eulerOut{.time = 1, .ease = Ease::Linear};

    bool HasIn() const override { return activeIn; }
    bool HasOut() const override { return activeOut; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return TurnTo(eulerOut); }
    Routine ThisDoAnimate_InThenOut() override { return InAndThenOut(); }

private:
    Routine TurnTo(AnimationData euler);

    ENGINE_TYPE(RxRotate, BaseRxAnimator, (activeIn, eulerIn, activeOut, eulerOut))
};

}  // namespace Orvik
