#pragma once

#include "animation/core/base_rx_animator.h"
#include "engine/tween/ease.h"

namespace Engine {
class Camera;
}

namespace Orvik {

/// Zooms a camera in game time, by its orthographic size or else its field of view.
class RxAnimatorCameraSize : public BaseRxAnimator {
public:
    Ref<Camera> cam;
    float from = 1;
    float to = 2;
    float timeIn = 1;
    float timeOut = 1;
    Curve curveIn = Curve::Linear();
    Curve curveOut = Curve::Linear();

    bool HasIn() const override { return true; }
    bool HasOut() const override { return true; }
    void ResetAnimation(bool setActive) override;
    using BaseRxAnimator::SetAtAnimationIn;
    void SetAtAnimationIn() override;
    /// An editing aid: without a camera it takes the node's, and starts from that one's size.
    void Reset();

protected:
    Routine ThisDoAnimate_In() override { return ZoomIn(settings.animInSound); }
    Routine ThisDoAnimate_Out() override { return ZoomOut(settings.animOutSound); }
    /// Is silent.
    Routine ThisDoAnimate_InThenOut() override;

private:
    Routine ZoomIn(int sound);
    Routine ZoomOut(int sound);
    Routine Zoom(float target, float seconds, Curve curve, int sound);
    float& Size() const;
    void SetSize(float size) const;

    ENGINE_TYPE(RxAnimatorCameraSize, BaseRxAnimator, (cam, from, to, timeIn, timeOut, curveIn, curveOut))
};

/// Grows a rectangle linearly, in game time. Both directions start at a size of their own and end at the one that the
/// node had when it registered. The eases have no effect.
class RxResizeAnimator : public BaseRxAnimator {
public:
    Vec2 ResizeInSize{0};
    float ResizeInTime = 0.5f;
    float ResizeInDelay = 0;
    float ResizeInDelayAfter = 0;
    Ease ResizeInEase = Ease::Linear;
    Vec2 ResizeOutSize{0};
    float ResizeOutTime = 0.5f;
    float ResizeOutDelay = 0;
    float ResizeOutDelayAfter = 0;
    Ease ResizeOutEase = Ease::Linear;

    bool HasIn() const override { return true; }
    bool HasOut() const override { return true; }
    void ResetAnimation(bool setActive) override;

protected:
    void Register() override;
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    Routine PlayIn();
    Routine PlayOut();
    Routine Resize(Vec2 from, float seconds, float delay, float delayAfter);

    Vec2 originSize_{0};

    ENGINE_TYPE(RxResizeAnimator, BaseRxAnimator,
                (ResizeInSize, ResizeInTime, ResizeInDelay, ResizeInDelayAfter, ResizeInEase, ResizeOutSize,
                 ResizeOutTime, ResizeOutDelay, ResizeOutDelayAfter, ResizeOutEase))
};

}  // namespace Orvik
