/*
 * Flies a panel between a chosen source node and its anchored resting place, moving and scaling it
 * at the same time. The way in first resets the panel to the source, while the way out starts from
 * wherever the panel is.
 */
#include "game/rings/effects/rx_from_target.h"

#include "engine/tween/tweens.h"
#include "foundation/collections/present_entries.h"

namespace Brannoc {

ENGINE_REGISTER(RxFromTarget);
ENGINE_REGISTER_METHODS(RxFromTarget, Test);

void RxFromTarget::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    if (const Ref<Node> source = from(); IsPresent(source)) GetNode().SetPosition(source->Position());
    GetNode().SetLocalScale(fromScale);
}

void RxFromTarget::SetAtAnimationIn(bool setActive) {
    BaseRxAnimator::SetAtAnimationIn(setActive);
    GetNode().SetAnchoredPosition(Vec2(to));
    GetNode().SetLocalScale(toScale);
}

void RxFromTarget::Test() {
    ResetAnimation(false);
    StartInTweens(moveCurve);
}

Routine RxFromTarget::FlyIn(Curve growth) {
    ResetAnimation(true);
    StartInTweens(growth);
    // Waits for the longer tween: 1 second when the move takes 1 and the scale 0.5.
    co_await Seconds(FlightSeconds());
}

void RxFromTarget::StartInTweens(const Curve& growth) {
    Tweens::AnchoredMove(GetNode(), Vec2(to), duration).SetEase(moveCurve);
    Tweens::Scale(GetNode(), toScale, durationScale).SetEase(growth);
}

Routine RxFromTarget::ThisDoAnimate_Out() {
    // Tweens left over from an unfinished way in would pull against the way out.
    Tweens::Kill(GetNode());
    if (const Ref<Node> source = from()) Tweens::Move(GetNode(), source->Position(), duration).SetEase(moveCurve);
    Tweens::Scale(GetNode(), fromScale, durationScale).SetEase(scaleCurve);
    co_await Seconds(FlightSeconds());
}

Routine RxFromTarget::ThisDoAnimate_InThenOut() {
    // Here the growth follows `scaleCurve`, unlike in a plain in.
    co_await FlyIn(scaleCurve);
    co_await ThisDoAnimate_Out();
}

}  // namespace Brannoc
