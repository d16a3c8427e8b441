/*
 * Moves a node in two stages: out of its parent's origin to a local point, then along a curve to a
 * target. `Init` builds the curve from a copy of the listed nodes, so later edits count only once
 * it runs again. The flight asks the path for shares of its time, and `time` and the curves decide
 * the pace.
 */
#include "animation/paths/rx_bezier_move.h"

#include "animation/core/timed_loop.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(RxBezierMove::LocalAppear, RxBezierMove);
ENGINE_REGISTER_METHODS(RxBezierMove, Init, SetLastPoint, SetCurrentScale, SetAtT);

void RxBezierMove::Register() {
    BaseRxAnimator::Register();
    if (initOnRegister) Init();
}

Ref<Node> RxBezierMove::TargetTransform() const {
    if (HasIndex(targetTransforms, targetIndex)) return targetTransforms[targetIndex];
    // An empty list is an ordinary path without a target and passes silently; only a wrong index
    // into a filled list is logged.
    if (!targetTransforms.empty()) Log::Error(fmt::format("{} has no target {}", Describe(), targetIndex));
    return nullptr;
}

Vec3 RxBezierMove::TargetPos() const {
    const Vec3 last = listPoints.empty() ? Vec3(0) : listPoints.back().point;
    const Ref<Node> target = TargetTransform();
    // The last node serves as an offset: a target at (3, 4, 0) in the parent's space and a last
    // node of (0, 1, 0) give (3, 5, 0).
    return target ? InSpaceOf(GetNode().Parent(), target->Position()) + last : last;
}

void RxBezierMove::Init() {
    // Set even when the check below fails, so without `initOnRegister` a flight does not try again
    // by itself. An earlier path then stays in use.
    pathInitialized_ = true;
    if (Count(listPoints) < 2) return Log::Error("path must be greater than 2");

    PathPoints nodes = listPoints;
    nodes.back().point = TargetPos();
    // Only the point is shifted. The handles are relative to it and move along.
    nodes.front() = nodes.front().AddPos(localAppear.localPoint);
    path_.emplace(std::move(nodes));
    path_->SetUp(BezierTarget::kSpeed, false, BezierTarget::kSamplesPerUnit);
}

void RxBezierMove::SetIndex(int value) {
    targetIndex = value;
    Init();
}

void RxBezierMove::SetTarget(const Ref<Node>& target, int i) {
    targetTransforms = {target};
    targetIndex = i;
}

void RxBezierMove::SetLastPoint(Vec3 local) {
    if (!listPoints.empty()) listPoints.back().point = local;
}

void RxBezierMove::SetCurrentScale() {
    // With all three scales equal, both blends of scale have the same value at either end.
    tweenScaleValue = localAppear.localScaleValue = localAppear.startScaleValue = GetNode().LocalScale();
}

Vec3 RxBezierMove::GetPosAtT(float t) { return path_ ? path_->GetAtPosAtT(curve.Evaluate(t)) : localAppear.localPoint; }

void RxBezierMove::SetAtT(float t) {
    const bool arrived = t >= 1;
    // The target is asked for again on arrival, so the node ends on it even if it has moved since
    // `Init`. The path itself still leads to the old place.
    GetNode().SetLocalPosition(arrived ? TargetPos() : GetPosAtT(t));
    GetNode().SetLocalScale(arrived ? tweenScaleValue
                                    : Lerp(localAppear.localScaleValue, tweenScaleValue, curveScale.Evaluate(t)));
}

void RxBezierMove::AppearAt(float t) {
    const LocalAppear& appear = localAppear;
    GetNode().SetLocalPosition(Lerp(Vec3(0), appear.localPoint, appear.curveLocal.Evaluate(t)));
    GetNode().SetLocalScale(Lerp(appear.startScaleValue, appear.localScaleValue, appear.curveScaleLocal.Evaluate(t)));
}

Routine RxBezierMove::ThisDoAnimate_In() {
    if (initOnRegister || !pathInitialized_) Init();
    // The fade of an earlier flight would hide this one.
    Tweens::Kill(fadeTarget);
    // Done before the waits, so that the node does not spend them where the last flight ended.
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalScale(localAppear.startScaleValue);
    if (localAppear.delayBeforeLocalRandom > 0)
        co_await Seconds(Random::Range(0.0f, localAppear.delayBeforeLocalRandom));
    co_await WaitIfPositive(settings.DelayBeforeIn(), Clock::Real);

    StartInSound();
    SetActiveIfManaged(true);
    // The last fade left the image transparent.
    if (fadeTarget) fadeTarget->color = Color::White;
    co_await TrailingLoop(localAppear.timeLocal, FirstStep::NextFrame, [this](float t) { AppearAt(t); });
    co_await WaitIfPositive(localAppear.delayAfterLocal);

    // Started ahead of the loop because it has to run alongside it: with a `time` of 0.5 and an
    // adjustment of 0.1 it is given 0.4.
    TriggerAfterInParticle(time - settings.particleTimeAdjust);
    co_await TrailingLoop(time, FirstStep::NextFrame, [this](float t) { SetAtT(t); });
    // Called on arrival, so listeners do not wait for the fade.
    InvokeCallBack();
    StartOutSound();
    // Without a `fadeTarget` the node is not hidden here and stays at the target.
    if (fadeTarget) co_await Tweens::Fade(fadeTarget, 0, fadeTime).OnComplete(WhileAlive([this] { Deactivate(); }));
}

std::vector<Vec3> RxBezierMove::GetGizmoVerticeLines() const {
    std::vector<Vec3> lines = path_ ? path_->GizmoPoints() : std::vector<Vec3>();
    // The popping out goes in front to keep the pairs aligned; the editing aid colours the first
    // pair differently.
    lines.insert(lines.begin(), {Vec3(0), localAppear.localPoint});
    return lines;
}

}  // namespace Orvik
