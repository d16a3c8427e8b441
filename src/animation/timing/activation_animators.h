#pragma once

#include "animation/core/base_rx_animator.h"

namespace Orvik {

/// Shows and hides its node after the settings' delays.
class RxAnimatorSetActive : public BaseRxAnimator {
public:
    bool HasIn() const override { return true; }
    bool HasOut() const override { return true; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

    ENGINE_TYPE(RxAnimatorSetActive, BaseRxAnimator, ())
};

/// An animator whose in only shows its node, with the settings' particles, sound and callback.
class BaseRxAnimatorAppear : public BaseRxAnimator {
public:
    bool HasIn() const override { return true; }

protected:
    Routine ThisDoAnimate_In() override;
    /// What the in waits for once the node is shown.
    virtual Routine Linger() { return {}; }

    ENGINE_TYPE(BaseRxAnimatorAppear, BaseRxAnimator, ())
};

/// Shows its node and, with `hasOut`, hides it again after a partly random time.
class RxAnimatorActivate : public BaseRxAnimatorAppear {
public:
    float delay = 1;
    float randomRangeAdd = 0;
    bool hasOut = false;

    /// Drawn anew each time, in seconds of game time.
    float RandomDelay() const { return delay + Random::Range(0.0f, randomRangeAdd); }
    void SetActive(bool value) { GetNode().SetActive(value); }

    bool HasOut() const override { return hasOut; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override { return InAndThenOut(); }

    ENGINE_TYPE(RxAnimatorActivate, BaseRxAnimatorAppear, (delay, randomRangeAdd, hasOut))
};

/// Shows its node and waits, in game time.
class RxAnimatorDoNothing : public BaseRxAnimatorAppear {
public:
    float timeIn = 1;

    bool HasOut() const override { return false; }

protected:
    Routine Linger() override { co_await Seconds(timeIn); }
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

    ENGINE_TYPE(RxAnimatorDoNothing, BaseRxAnimatorAppear, (timeIn))
};

}  // namespace Orvik
