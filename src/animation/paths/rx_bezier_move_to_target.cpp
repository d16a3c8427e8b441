/*
 * Flies an interface element to a target, scaling it before and after if asked. `Plan` fixes both
 * ends and, for a curved flight, builds the path; `GetPosAtT` follows that path if there is one
 * and otherwise blends between the ends. Each run plans afresh, waits at the start, flies, hides
 * the node and then reports.
 */
#include "animation/paths/rx_bezier_move_to_target.h"

#include "animation/core/timed_loop.h"
#include "animation/paths/position_sources.h"
#include "engine/tween/tweens.h"
#include "foundation/scene/screen_space.h"

namespace Orvik {
namespace {

// Twice the default of `BezierTarget`.
constexpr int kSamplesPerUnit = 20;

}  // namespace

ENGINE_REGISTER(RxBezierMoveToTarget::ScaleData, RxBezierMoveToTarget);
ENGINE_REGISTER_METHODS(RxBezierMoveToTarget, Setup, SetAtT);

void RxBezierMoveToTarget::Register() {
    // Taken before any scaling, so that each later flight can grow back to this size even after a
    // scale-out.
    startScale_ = GetNode().LocalScale();
    BaseRxAnimator::Register();
}

void RxBezierMoveToTarget::Animator_In() {
    BaseRxAnimator::Animator_In();
    Setup();
}

Ref<Node> RxBezierMoveToTarget::Target() const {
    // Once `getTarget` is set it decides alone: if it finds nothing, `defaultTarget` is not tried.
    return getTarget ? getTarget->GetRectTransformTarget() : defaultTarget;
}

Vec3 RxBezierMoveToTarget::TargetPos() const {
    const Ref<Node> target = Target();
    return target ? InSpaceOf(ParentTransform(), target->Position()) : Vec3(GetNode().AnchoredPosition(), 0);
}

Vec2 RxBezierMoveToTarget::GetStartPos() const {
    if (getStart) return getStart->GetAnchorPos() + startPosOffset;
    if (defaultStartWorld)
        return FrameworkExtensions::WorldToPositionInCanvas(defaultStartWorld->Position()) + startPosOffset;
    return GetNode().AnchoredPosition() + startPosOffset;
}

void RxBezierMoveToTarget::Setup() { Plan(GetStartPos(), bezierTarget.start0); }

void RxBezierMoveToTarget::OverrideStartPoint(Vec3 position) {
    // `adjustPosOverride` shifts only a straight flight, and `position` sets the start of a curved
    // one.
    Plan(GetNode().AnchoredPosition() + adjustPosOverride, InSpaceOf(ParentTransform(), position));
}

void RxBezierMoveToTarget::Plan(Vec2 straightStart, Vec3 curveStart) {
    // Dropped first, so that a missing target or a switch to `linear` cannot leave an old curve in
    // use.
    path_.reset();
    // With both ends equal, a plan that stops at the missing target keeps the node still.
    startPos_ = endPos_ = straightStart;
    const Ref<Node> target = Target();
    if (!IsPresent(target, "null target")) return;

    endPos_ = Vec2(TargetPos());
    if (linear) return;
    bezierTarget.parent = ParentTransform();
    bezierTarget.target = target;
    path_ = bezierTarget.GetPath(curveStart, kSamplesPerUnit);
}

Vec3 RxBezierMoveToTarget::GetPosAtT(float t) {
    const float share = curveTween.Evaluate(t);
    return path_ ? path_->GetAtPosAtT(share) : Vec3(Lerp(startPos_, endPos_, share), 0);
}

// On arrival the target's present place counts, not the planned one. Without a target that is the
// node's own position, so nothing moves.
void RxBezierMoveToTarget::SetAtT(float t) { GetNode().SetAnchoredPosition(Vec2(t >= 1 ? TargetPos() : GetPosAtT(t))); }

Routine RxBezierMoveToTarget::ThisDoAnimate_In() {
    CheckRegister();
    Setup();
    // Placed before the delay, so the node is already at its start when it is shown.
    SetAtT(0);
    // Hiding the node for no time at all would only restart whatever else is on it.
    if (const float delay = settings.DelayBeforeIn(); delay > 0) {
        SetActiveIfManaged(false);
        co_await RealSeconds(delay);
    }
    Activate();
    if (scaleIn.active) {
        GetNode().SetLocalScale(scaleIn.Vec());
        // Ends at the scale noted at registration, not at the one the node had just now.
        co_await Tweens::Scale(GetNode(), startScale_, scaleIn.time).SetEase(scaleIn.ease);
    }
    if (overrideStartPointWhenAnimIn) OverrideStartPoint(GetNode());

    StartInSound();
    SetActiveIfManaged(true);
    TriggerAfterInParticle(time - settings.particleTimeAdjust);
    co_await TrailingLoop(time, FirstStep::Now, [this](float t) { SetAtT(t); }, Clock::Real);
    // Lands the node on the target whatever the loop's last step was.
    SetAtT(1);
    // Leaves the node on the target for a frame before it shrinks or vanishes.
    co_await NextFrame();

    if (scaleOut.active) co_await Tweens::Scale(GetNode(), scaleOut.Vec(), scaleOut.time).SetEase(scaleOut.ease);
    SetActiveIfManaged(false);
    // Listeners are told only after the scale-out, with the hiding already requested.
    InvokeCallBack();
    StartOutSound();
}

}  // namespace Orvik
