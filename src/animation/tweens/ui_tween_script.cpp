/*
 * Runs a list of steps one after another in a single routine. Each step waits, starts its fade,
 * moves the node and waits again; after the last one the node is hidden. The routine and its
 * tweens share `run_`, so clearing that group cancels a whole run.
 */
#include "animation/tweens/ui_tween_script.h"

#include "animation/core/timed_loop.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(TweenData, UITweenScript);

void UITweenScript::ResetScript() {
    if (visibleOnReset && img) img->color.a = 1;
}

void UITweenScript::StartScript() {
    // Cleared before the reset, so that a fade from the previous run can't overwrite the alpha set
    // there.
    run_.Clear();
    ResetScript();
    StartWorldRoutine(PlaySteps()).AddTo(run_).AddTo(UntilDisabled());
}

Routine UITweenScript::PlaySteps() {
    // Iterates over a copy, because `data` may change while the routine is suspended.
    for (const TweenData& step : std::vector(data)) {
        co_await WaitIfPositive(step.delayBefore);
        // Not awaited: the fade runs beside the move for the same `time`.
        StartFade(step);
        co_await Move(step);
        co_await WaitIfPositive(step.delayAfter);
    }
    GetNode().SetActive(false);
}

void UITweenScript::StartFade(const TweenData& step) {
    if (step.fade == TweenFade::NoFade) return;
    if (step.fade != TweenFade::FadeIn && step.fade != TweenFade::FadeOut) throw std::out_of_range("fade");
    if (img) Tweens::Fade(img, step.fade == TweenFade::FadeIn ? 1 : 0, step.time).AddTo(run_);
}

// The step is taken by value so that the coroutine keeps its own copy across suspensions.
Routine UITweenScript::Move(TweenData step) {
    Node& node = GetNode();
    const Vec3 position(step.position, 0);
    switch (step.tweenTarget) {
        case TweenTarget::WorldPosition: co_await Tweens::Move(node, position, step.time).AddTo(run_); co_return;
        case TweenTarget::LocalPosition: co_await Tweens::LocalMove(node, position, step.time).AddTo(run_); co_return;
        case TweenTarget::AddPosition:
            // Relative to where the node is when the step starts: local x 10 with a step of 5 ends
            // at 15. The depth is kept, whereas the absolute targets set z to 0.
            co_await Tweens::LocalMove(node, node.LocalPosition() + position, step.time).AddTo(run_);
            co_return;
        case TweenTarget::ScreenPosition:
        case TweenTarget::StayDoNothing: co_await Seconds(step.time); co_return;
    }
    throw std::out_of_range("tweenTarget");
}

}  // namespace Orvik
