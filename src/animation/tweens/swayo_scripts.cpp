/*
 * Slides a target along one axis from a set offset to its rest position, or swings a node between
 * two local x values until it is stopped. `TweenIn` resets first, since that notes the rest
 * position it slides to.
 */
#include "animation/tweens/swayo_scripts.h"

#include "engine/tween/tweens.h"

namespace Orvik {

ENGINE_REGISTER(SwayoMoveData, SwayoAnimationScript, SwayoOnEnable);
ENGINE_REGISTER_METHODS(SwayoAnimationScript, ResetIn, TweenIn, TweenOut);
ENGINE_REGISTER_METHODS(SwayoOnEnable, StartTween, StopTween);

void SwayoAnimationScript::OnEnable() {
    if (tweenOnEnable) TweenIn();
}

void SwayoAnimationScript::ResetIn() {
    Vec2 position = Target().AnchoredPosition();
    // Noted only once: after a reset the target stands at the offset, and a second reading would
    // take that for its rest.
    if (!restPosition_) restPosition_ = position;
    position[Axis()] = dataIn.positionValue;
    Target().SetAnchoredPosition(position);
}

void SwayoAnimationScript::TweenIn() {
    ResetIn();
    Slide((*restPosition_)[Axis()], dataIn);
}

void SwayoAnimationScript::Slide(float to, const SwayoMoveData& move) {
    const Tween slide = moveType == TweenType::MoveX ? Tweens::AnchoredMoveX(Target(), to, move.duration)
                                                     : Tweens::AnchoredMoveY(Target(), to, move.duration);
    slide.SetDelay(move.delay).SetEase(move.ease);
}

void SwayoOnEnable::StartTween() {
    // The swing loops forever, so the last one has to be killed before another starts.
    StopTween();
    GetNode().SetLocalPosition({from, 0});
    Tweens::LocalMove(GetNode(), {to, 0}, time).SetEase(ease).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void SwayoOnEnable::StopTween() { Tweens::Kill(GetNode()); }

}  // namespace Orvik
