#pragma once

#include "animation/core/base_rx_animator.h"
#include "animation/paths/bezier_path_controller.h"
#include "animation/tweens/animation_data.h"

namespace Orvik {

class GetPosScript;

/// Flies an element of the interface to a target, on a curve or straight. The flight is in real time, and the scaling
/// before and after it in game time. Without a target it stays where it starts.
class RxBezierMoveToTarget : public BaseRxAnimatorInOnly {
public:
    /// A change of scale along a curve.
    struct ScaleData {
        bool active = false;
        Vec3 tweenScaleValueFrom{1};
        Vec3 tweenScaleValueTo{1};
        Curve curveScale{{{0, 1}, {1, 1}}};

        Vec3 GetScale(float t) const { return Lerp(tweenScaleValueFrom, tweenScaleValueTo, curveScale.Evaluate(t)); }

        ENGINE_RECORD(ScaleData, (active, tweenScaleValueFrom, tweenScaleValueTo, curveScale))
    };

    /// A straight flight starts at the first of these that is set, or else where the node is.
    Ref<GetPosScript> getStart;
    Ref<Node> defaultStartWorld;
    Vec2 startPosOffset{0};
    Ref<GetPosScript> getTarget;
    Ref<Node> defaultTarget;
    bool linear = false;
    /// A curved flight starts at its `start0`.
    BezierTargetTransform bezierTarget;
    Curve curveTween = Curve::Linear();
    float time = 0.5f;
    AnimationData scaleIn;
    AnimationData scaleOut;
    /// Plans the flight anew from where the node is once it has scaled in.
    bool overrideStartPointWhenAnimIn = false;
    Vec2 adjustPosOverride{0};

    Ref<Node> Target() const;
    Ref<Node> ParentTransform() const { return GetNode().Parent(); }
    Node& RectTransform() const { return GetNode(); }
    /// Nothing for a straight flight.
    const std::optional<BezierPathController>& Path() const { return path_; }

    void Animator_In() override;

    void Setup();
    Vec2 GetStartPos() const;
    Vec3 TargetPos() const;
    /// From a world position.
    void OverrideStartPoint(Vec3 position);
    void OverrideStartPoint(const Node& fromTarget) { OverrideStartPoint(fromTarget.Position()); }
    /// `t` is the share of the flight's time.
    void SetAtT(float t);
    Vec3 GetPosAtT(float t);

protected:
    void Register() override;
    Routine ThisDoAnimate_In() override;

private:
    void Plan(Vec2 straightStart, Vec3 curveStart);

    std::optional<BezierPathController> path_;
    Vec2 startPos_{0};
    Vec2 endPos_{0};
    Vec3 startScale_{1};

    ENGINE_TYPE(RxBezierMoveToTarget, BaseRxAnimatorInOnly,
                (getStart, defaultStartWorld, startPosOffset, getTarget, defaultTarget, linear, bezierTarget,
                 curveTween, time, scaleIn, scaleOut, overrideStartPointWhenAnimIn, adjustPosOverride))
};

}  // namespace Orvik
