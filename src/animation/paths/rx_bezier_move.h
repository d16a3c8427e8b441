#pragma once

#include "animation/core/base_rx_animator.h"
#include "animation/paths/bezier_path_controller.h"

namespace Engine {
class Image;
}

namespace Orvik {

/// A coin of a reward: it pops out of its parent's origin, rests, and flies along a curve to a target, in game time.
class RxBezierMove : public BaseRxAnimatorInOnly {
public:
    static constexpr float kDefaultSeconds = 0.5f;

    /// The popping out.
    struct LocalAppear {
        /// Where it ends. The path's first node is relative to this.
        Vec3 localPoint{0};
        float timeLocal = kDefaultSeconds;
        /// The longest random wait before it.
        float delayBeforeLocalRandom = 0;
        float delayAfterLocal = kDefaultSeconds;
        Curve curveLocal = Curve::Linear();
        Curve curveScaleLocal = Curve::Linear();
        Vec3 startScaleValue{1};
        Vec3 localScaleValue{1};

        ENGINE_RECORD(LocalAppear, (localPoint, timeLocal, delayBeforeLocalRandom, delayAfterLocal, curveLocal,
                                    curveScaleLocal, startScaleValue, localScaleValue))
    };

    LocalAppear localAppear;
    float time = kDefaultSeconds;
    /// The scale on arrival.
    Vec3 tweenScaleValue{1};
    Curve curve = Curve::Linear();
    Curve curveScale{{{0, 1}, {1, 1}}};
    /// In the parent's space. The last is relative to the target, if there is one.
    PathPoints listPoints;
    /// Faded out on arrival, after which the node is hidden.
    Ref<Image> fadeTarget;
    float fadeTime = 0;
    std::vector<Ref<Node>> targetTransforms;
    int targetIndex = 0;
    /// Builds the path at registration and again for each flight; otherwise only for the first.
    bool initOnRegister = true;

    bool Initialized() const { return path_.has_value(); }
    Ref<Node> TargetTransform() const;
    Vec3 TargetPos() const;

    /// Builds the path to where the target is now.
    void Init();
    void SetIndex(int value) override;
    /// These two take effect with the next `Init`.
    void SetTarget(const Ref<Node>& target, int i);
    void SetLastPoint(Vec3 local);
    /// Keeps the node's present scale for the whole animation.
    void SetCurrentScale();

    /// `t` is the share of the flight's time.
    void SetAtT(float t);
    Vec3 GetPosAtT(float t);
    /// In pairs, for previews: the popping out, and then the handles.
    std::vector<Vec3> GetGizmoVerticeLines() const;

protected:
    void Register() override;
    Routine ThisDoAnimate_In() override;

private:
    void AppearAt(float t);

    std::optional<BezierPathController> path_;
    bool pathInitialized_ = false;

    ENGINE_TYPE(RxBezierMove, BaseRxAnimatorInOnly,
                (localAppear, time, tweenScaleValue, curve, curveScale, listPoints, fadeTarget, fadeTime,
                 targetTransforms, targetIndex, initOnRegister))
};

}  // namespace Orvik
