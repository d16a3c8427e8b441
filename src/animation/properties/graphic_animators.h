#pragma once

#include "animation/core/base_rx_animator.h"
#include "engine/tween/tween.h"

namespace Engine {
class ShineEffect;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// Sweeps a shine over a graphic again and again, in game time. It never shows its node.
class RxShinny : public BaseRxAnimatorInOnly {
public:
    float time = 1;
    Curve curve = Curve::Linear();
    /// The pause before each sweep.
    float delay = 0;
    Ref<ShineEffect> shinyEffect;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }

    ENGINE_TYPE(RxShinny, BaseRxAnimatorInOnly, (time, curve, delay, shinyEffect))
};

/// Changes the size that a sprite is drawn at, in game time. It never shows its node.
class AnimatorSpriteResizeScript : public BaseRxAnimator {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// Where an in ends and an out starts.
    Vec2 startSize{0};
    Vec2 animatorInFrom{0};
    Vec2 animatorOutTo{0};
    float timeIn = 0.5f;
    float timeOut = 0.5f;
    Ease easeIn = Ease::Linear;
    Ease easeOut = Ease::Linear;

    bool HasIn() const override { return timeIn > 0; }
    bool HasOut() const override { return timeOut > 0; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override { return Resize(animatorInFrom, startSize, timeIn, easeIn); }
    Routine ThisDoAnimate_Out() override { return Resize(startSize, animatorOutTo, timeOut, easeOut); }
    Routine ThisDoAnimate_InThenOut() override { return InAndThenOut(); }

private:
    Routine Resize(Vec2 from, Vec2 to, float seconds, Ease ease);
    void SetSize(Vec2 size);

    Tween resizing_;

    ENGINE_TYPE(AnimatorSpriteResizeScript, BaseRxAnimator,
                (spriteRenderer, startSize, animatorInFrom, animatorOutTo, timeIn, timeOut, easeIn, easeOut))
};

}  // namespace Orvik
