/*
 * Drives a shine's location frame by frame from a coroutine, and a sprite's size through a tween
 * that is kept so that a reset or the next resize can stop it.
 */
#include "animation/properties/graphic_animators.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"

namespace Orvik {
namespace {

/// Stands for 0, which a renderer would take to mean the sprite's own size.
constexpr float kSmallestSize = 1e-5f;

}  // namespace

ENGINE_REGISTER(RxShinny, AnimatorSpriteResizeScript);

Routine RxShinny::ThisDoAnimate_In() {
    if (!shinyEffect) shinyEffect = GetComponent<ShineEffect>();
    co_await Seconds(delay);
    for (float t = Time::Delta();; co_await NextFrame()) {
        if (t > time) {
            // The overshoot carries into the next sweep: with `time` 1, a `t` of 1.02 goes on from
            // 0.02 after the pause.
            t = Wrap(t, time);
            co_await Seconds(delay);
        }
        if (!IsPresent(shinyEffect)) break;
        shinyEffect->location = Clamp01(curve.Evaluate(TimeFraction(t, time)));
        t += Time::Delta();
    }
}

void AnimatorSpriteResizeScript::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    resizing_.Dispose();
    SetSize(HasIn() ? animatorInFrom : startSize);
}

Routine AnimatorSpriteResizeScript::Resize(Vec2 from, Vec2 to, float seconds, Ease ease) {
    resizing_.Dispose();
    if (!IsPresent(spriteRenderer)) co_return;
    SetSize(from);
    // Unclamped, so an ease that goes beyond 1 overshoots `to`; `SetSize` still keeps both sides
    // above 0, turning (0, 2) into (0.00001, 2).
    const auto resize = [this, from, to](float eased) { SetSize(LerpUnclamped(from, to, eased)); };
    resizing_ = Tweens::Float(0, 1, seconds, resize, this).SetEase(ease);
    co_await resizing_;
}

void AnimatorSpriteResizeScript::SetSize(Vec2 size) {
    if (spriteRenderer) spriteRenderer->size = glm::max(size, kSmallestSize);
}

}  // namespace Orvik
