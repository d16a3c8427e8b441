#pragma once

#include "animation/core/alpha_target.h"
#include "animation/core/base_rx_animator.h"
#include "animation/core/move_target.h"
#include "animation/transitions/animator_legs.h"

namespace Orvik {

/// An animator that can be told which of its steps to play.
class BaseRxStepAnimator : public BaseRxAnimator {
public:
    /// The first and the last.
    int From = 0;
    int To = 0;

    virtual void StartAnim(int fromStep, int toStep);
    void StartAnim2(Vec2Int vec) { StartAnim(vec.x, vec.y); }

    ENGINE_TYPE(BaseRxStepAnimator, BaseRxAnimator, (From, To))
};

/// Legs that run together, each from wherever the node is to its `value`.
struct StepAnimatorData {
    RxAnimatorMove move;
    RxAnimatorFade fade;
    RxAnimatorScale scale;

    ENGINE_RECORD(StepAnimatorData, (move, fade, scale))
};

/// Plays steps one after another, in real time. In, out and in-then-out all play the whole list.
class RxStepAnimator : public BaseRxStepAnimator {
public:
    bool moveLocal = false;
    /// Otherwise a reset goes to `startPos`.
    bool useCurrentPos = false;
    Vec3 startPos{0};
    bool useCurrentScale = false;
    Vec3 startScale{1};
    std::vector<StepAnimatorData> steps;
    /// Faded in by every fade leg.
    std::vector<Ref<SpriteRenderer>> fadeRenderers;
    std::vector<Ref<RxAnimatorUpdatePos>> updatePoses;
    /// Move legs home in on their anchor at `speed`, in game time, and a step waits for nothing else.
    bool moveTowards = false;
    float speed = 10;
    /// What the speed gains in a second.
    float moveTowardVelocity = 0;

    bool HasIn() const override { return !steps.empty(); }
    bool HasOut() const override { return HasIn(); }

    void ResetAnimation(bool setActive) override;
    using BaseRxStepAnimator::SetAtAnimationIn;
    /// This is the start pose too.
    void SetAtAnimationIn(bool setActive) override;
    void Animator_In() override { StartAnim(0, Count(steps) - 1); }
    void Animator_Out() override { Animator_In(); }
    void Animator_InThenOut() override;

protected:
    void Register() override;
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { co_await NextFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

private:
    bool MovesInWorld() const { return !moveLocal && !position_.IsUi(); }
    Routine PlayStep(StepAnimatorData step);
    void StartScale(const RxAnimatorScale& leg);
    void StartFade(const RxAnimatorFade& leg);
    void StartMove(const RxAnimatorMove& leg);
    Routine HomeIn(RxAnimatorMove leg);

    MoveTarget position_;
    AlphaTarget alpha_;

    ENGINE_TYPE(RxStepAnimator, BaseRxStepAnimator,
                (moveLocal, useCurrentPos, startPos, useCurrentScale, startScale, steps, fadeRenderers, updatePoses,
                 moveTowards, speed, moveTowardVelocity))
};

}  // namespace Orvik
