#pragma once

#include "animation/core/base_rx_animator.h"

namespace Orvik {

/// Swells a node along a curve, in game time. An out does the same.
class BaseRxScalePulse : public BaseRxAnimatorInOnly {
public:
    Vec3 scaleFrom{1};
    Vec3 scaleTo{1.1f};
    float duration = 1;
    Curve curve{{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}}};

    /// Ignored while a pulse is under way.
    void Animator_In() override;
    void StopAnim() override;

protected:
    Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }
    void OnDisable() override;

    void SetPulsing(bool pulsing);
    void Rewind();
    Routine Swell();

    float t_ = 0;

    ENGINE_TYPE(BaseRxScalePulse, BaseRxAnimatorInOnly, (scaleFrom, scaleTo, duration, curve))
};

/// A pulse that can repeat after random pauses. The settings' start delay comes once in real time, and then in game
/// time before each pop.
class RxPop : public BaseRxScalePulse {
public:
    struct Loop {
        bool active = false;
        float delayLoopRandomFrom = 1;
        float delayLoopRandomTo = 1;

        ENGINE_RECORD(Loop, (active, delayLoopRandomFrom, delayLoopRandomTo))
    };

    Loop loop;

protected:
    Routine ThisDoAnimate_In() override;

    ENGINE_TYPE(RxPop, BaseRxScalePulse, (loop))
};

/// A pulse that starts over with every hit.
class RxHit : public BaseRxScalePulse {
public:
    void Animator_In() override;

protected:
    Routine ThisDoAnimate_In() override;

    ENGINE_TYPE(RxHit, BaseRxScalePulse, ())
};

}  // namespace Orvik
