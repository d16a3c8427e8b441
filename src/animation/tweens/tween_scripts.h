#pragma once

#include "animation/tweens/base_tween_script.h"
#include "engine/tween/ease.h"

namespace Orvik {

class TweenScaleScript : public BaseTweenScript {
public:
    Vec3 from{0.5f};
    Vec3 to{1};
    float time = 1;
    float delay = 0;
    Ease ease = Ease::Unset;
    /// There and back once, each way taking `time`.
    bool yoyo = false;

    void Tween() override;
    void ResetTween() override;

protected:
    void OnDisable() override { StopTween(); }

    ENGINE_TYPE(TweenScaleScript, BaseTweenScript, (from, to, time, delay, ease, yoyo))
};

/// Goes back and forth between two local positions at a constant speed.
class TweenScript : public BaseTweenScript {
public:
    Vec3 to1{0};
    Vec3 to2{0};
    /// Travels to `to1` first instead of starting there.
    bool fromStartPos = false;
    float speed = 1;

    void Tween() override;
    void ResetTween() override;

protected:
    void Register() override { startPos_ = GetNode().LocalPosition(); }
    void OnDisable() override { StopTween(); }

private:
    void Shuttle();

    Vec3 startPos_{0};

    ENGINE_TYPE(TweenScript, BaseTweenScript, (to1, to2, fromStartPos, speed))
};

/// One flight along an arc from one node to another.
class CurveTweenScript : public BaseTweenScript {
public:
    Ref<Node> from;
    Ref<Node> to;
    /// The arc's control point, measured from `from`.
    Vec3 anchor{0};
    float time = 1;
    /// Has no effect.
    Curve curve;
    float delay = 0;
    /// The node is shown only for the flight.
    bool deactive = true;

    void Tween() override;
    void ResetTween() override;

protected:
    void OnDisable() override { StopTween(); }

private:
    Routine Fly();

    Subscription flight_;
    bool showingItself_ = false;

    ENGINE_TYPE(CurveTweenScript, BaseTweenScript, (from, to, anchor, time, curve, delay, deactive))
};

}  // namespace Orvik
