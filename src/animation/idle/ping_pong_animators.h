#pragma once

#include "animation/core/base_rx_animator.h"

namespace Orvik {

/// Swings one property of its node between two values, in game time. The swing is its in animation.
class BaseRxPingPong : public BaseRxAnimatorInOnly {
public:
    /// How many half-swings; for ever when negative.
    int times = -1;
    /// Of one half-swing.
    float duration = 0.2f;
    /// The share of a half-swing at which it starts and comes to rest.
    float startT = 0;
    Vec3 fromValue{0};
    Vec3 toValue{0};
    Curve curve = Curve::Linear();

    bool HasOut() const override { return true; }
    void ResetAnimation(bool setActive) override;

protected:
    virtual void Apply(Vec3 value) = 0;
    Routine ThisDoAnimate_In() override;

private:
    Vec3 ValueAt(float share, bool backwards = false) const;
    Routine Swing();

    ENGINE_TYPE(BaseRxPingPong, BaseRxAnimatorInOnly, (times, duration, startT, fromValue, toValue, curve))
};

class RxPingPongMove : public BaseRxPingPong {
protected:
    void Apply(Vec3 value) override { GetNode().SetLocalPosition(value); }

    ENGINE_TYPE(RxPingPongMove, BaseRxPingPong, ())
};

class RxPingPongRotate : public BaseRxPingPong {
protected:
    void Apply(Vec3 value) override { GetNode().SetLocalEulerAngles(value); }

    ENGINE_TYPE(RxPingPongRotate, BaseRxPingPong, ())
};

class RxPingPongScale : public BaseRxPingPong {
protected:
    void Apply(Vec3 value) override { GetNode().SetLocalScale(value); }

    ENGINE_TYPE(RxPingPongScale, BaseRxPingPong, ())
};

}  // namespace Orvik
