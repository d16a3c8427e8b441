#pragma once

#include "animation/core/alpha_target.h"
#include "animation/core/base_rx_animator.h"

namespace Orvik {

/// A kind whose in only starts a loop, so that nobody waits for that. The out ends the loop at the start pose.
class BaseRxLoopAnimator : public BaseRxAnimatorInOnly {
public:
    /// Has no effect: an out takes one frame.
    float waitToOut = 0;

protected:
    virtual Routine DoAnimate_Loop() = 0;

    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    void OnDisable() override { SetLooping(false); }

    void SetLooping(bool looping);
    void StopLoop();

private:
    Subscription loop_;

    ENGINE_TYPE(BaseRxLoopAnimator, BaseRxAnimatorInOnly, (waitToOut))
};

ENGINE_ENUM(AnimatorLoopType, OneDirection, PingPong);

/// Keeps a node's scale, alpha, rotation and position swinging, each with a period of its own.
class RxIdleAnimator : public BaseRxLoopAnimator {
public:
    ENGINE_NESTED_ENUM(RotateCoordinate, X, Y, Z);

    /// Not heeded by the spin, nor by an in-then-out.
    bool unscaledTime = false;

    bool scale = false;
    AnimatorLoopType scaleLoopType = AnimatorLoopType::PingPong;
    Vec3 scaleFrom{1};
    Vec3 scaleTo{1.1f};
    Curve scaleCurve = Curve::Linear();
    float scaleTime = 1;

    bool fade = false;
    AnimatorLoopType fadeLoopType = AnimatorLoopType::PingPong;
    float fadeFrom = 1;
    float fadeTo = 0;
    float fadeTime = 1;
    Curve fadeCurve = Curve::Linear();

    bool rotate = false;
    AnimatorLoopType rotateLoopType = AnimatorLoopType::OneDirection;
    Vec3 rotateFrom{0};
    Vec3 rotateTo{0, 0, 360};
    float rotateTime = 3;
    Curve rotateCurve = Curve::Linear();
    /// A steady spin of `rotateSpeed` degrees a second.
    bool rotateAdd = false;
    float rotateSpeed = 5;
    RotateCoordinate rotateCoordinate = RotateCoordinate::X;

    bool move = false;
    AnimatorLoopType moveLoopType = AnimatorLoopType::OneDirection;
    Vec3 moveFrom{0};
    Vec3 moveTo{10, 0, 0};
    float moveTime = 3;
    Curve moveCurve = Curve::Linear();

    /// Unless negative, the period of a pulse of scale and alpha that replaces the channels, switched on or not. It
    /// rests for the settings' `delayAfterOut` after each.
    float idleTime = -1;
    /// If positive, the loop stops after so many periods have ended, on all channels together.
    int loopCount = -1;
    /// Has no effect.
    int setlocal = 0;
    /// The share of its period at which each channel starts.
    float startFrom = 0;

    /// `move` alone does not count.
    bool HasIn() const override { return scale || fade || rotate; }
    /// Stops a running loop, but not one in its start delay: owners reset their `others` just after starting them.
    void ResetAnimation(bool setActive) override;
    void Animator_In() override;
    void Animator_Out() override;

    /// Editing aids.
    void SetLocalIn() { moveFrom = GetNode().LocalPosition(); }
    void SetLocalOut() { moveTo = GetNode().LocalPosition(); }

protected:
    void Register() override;
    Routine DoAnimate_Loop() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    class Swing;
    enum class Channels { All, InPlace };

    Routine Play(Clock clock, Channels channels);
    Routine SwingChannels(Clock clock, Channels channels);
    Routine Pulse(Clock clock);
    void DrawScale(const Swing& swing);
    void DrawAlpha(const Swing& swing);
    void DrawRotation(const Swing& swing);
    void DrawPosition(const Swing& swing);
    void Spin();

    AlphaTarget alpha_;
    Vec3 originSize_{1};
    Vec3 startRotation_{0};
    float startAlpha_ = 0;
    bool stop_ = false;

    ENGINE_TYPE(RxIdleAnimator, BaseRxLoopAnimator,
                (unscaledTime, scale, scaleLoopType, scaleFrom, scaleTo, scaleCurve, scaleTime, fade, fadeLoopType,
                 fadeFrom, fadeTo, fadeTime, fadeCurve, rotate, rotateLoopType, rotateFrom, rotateTo, rotateTime,
                 rotateCurve, rotateAdd, rotateSpeed, rotateCoordinate, move, moveLoopType, moveFrom, moveTo, moveTime,
                 moveCurve, idleTime, loopCount, setlocal, startFrom))
};

/// A local scale, and how it is reached.
struct ScaleSequenceData {
    Vec3 value{0};
    float time = 0;
    Curve curve;

    ENGINE_RECORD(ScaleSequenceData, (value, time, curve))
};

/// Goes round a list of scales in game time. The first is the start pose.
class RxIdleScaleSequenceAnimator : public BaseRxLoopAnimator {
public:
    std::vector<ScaleSequenceData> sequences;

    void ResetAnimation(bool setActive) override;

protected:
    Routine DoAnimate_Loop() override;
    void OnDisable() override;

private:
    Vec3 Scale() const { return GetNode().LocalScale(); }
    void SetScale(Vec3 scale) { GetNode().SetLocalScale(scale); }

    ENGINE_TYPE(RxIdleScaleSequenceAnimator, BaseRxLoopAnimator, (sequences))
};

}  // namespace Orvik
