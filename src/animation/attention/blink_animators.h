#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/core/toggle_script.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvik {

/// Switches toggles on and off for ever, in game time. An out does the same.
class RxIdleTurnOnOff : public BaseRxAnimatorInOnly {
public:
    float timeOn = 1;
    float timeOff = 1;
    Toggles toggles;

    bool HasOut() const override { return true; }

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }

    ENGINE_TYPE(RxIdleTurnOnOff, BaseRxAnimatorInOnly, (timeOn, timeOff, toggles))
};

/// Fades a sprite to `fadeTo` and back, in game time.
class RxAnimatorBlinkSpriteRenderer : public BaseRxAnimatorInOnly {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// The number of blinks; endless unless positive.
    int loop = -1;
    /// Of half a blink.
    float time = 0.3f;
    float delayEach = 0;
    float fadeTo = 0;
    bool useCurve = false;
    Curve curve;

    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;

private:
    Subscription blink_;

    ENGINE_TYPE(RxAnimatorBlinkSpriteRenderer, BaseRxAnimatorInOnly,
                (spriteRenderer, loop, time, delayEach, fadeTo, useCurve, curve))
};

}  // namespace Orvik
