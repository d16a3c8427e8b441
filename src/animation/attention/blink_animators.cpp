/*
 * Runs two idle effects: one flips toggles by turns without end, the other fades a sprite's alpha
 * through a tween held in blink_, which a reset ends.
 */
#include "animation/attention/blink_animators.h"

#include "animation/core/timed_loop.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace Orvik {

ENGINE_REGISTER(RxIdleTurnOnOff, RxAnimatorBlinkSpriteRenderer);

Routine RxIdleTurnOnOff::ThisDoAnimate_In() {
    for (bool on = true;; on = !on) {
        OrvikExtensions::OnChanged(toggles, on);
        co_await Seconds(on ? timeOn : timeOff);
    }
}

void RxAnimatorBlinkSpriteRenderer::ResetAnimation(bool setActive) {
    BaseRxAnimatorInOnly::ResetAnimation(setActive);
    // Ended before the alpha is restored, as a tween still running would overwrite it.
    blink_.Dispose();
    if (spriteRenderer) spriteRenderer->color.a = 1;
}

Routine RxAnimatorBlinkSpriteRenderer::ThisDoAnimate_In() {
    for (int left = loop > 0 ? loop : std::numeric_limits<int>::max(); left > 0 && IsPresent(spriteRenderer); --left) {
        // Two yoyo loops make one blink, so at a time of 0.3 it lasts 0.6 seconds.
        blink_ = Tweens::Fade(spriteRenderer, fadeTo, time)
                     .SetLoops(2, Tween::Loop::Yoyo)
                     .SetEase(useCurve, curve, Ease::Unset)
                     .AddTo(*this);
        co_await blink_;
        co_await WaitIfPositive(delayEach);
    }
}

}  // namespace Orvik
