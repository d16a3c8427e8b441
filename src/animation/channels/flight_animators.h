#pragma once

#include "animation/core/base_rx_animator.h"
#include "ui/screens/location_manager.h"

/// Flights through the world, in game time. Their out is their in.

namespace Orvik {

/// Flies to one of the screen's anchors.
class RxAnimatorMoveToLocation : public BaseRxAnimatorInOnly {
public:
    LocationEnum locationEnum = LocationEnum::Gold;
    /// Comes after the settings' start delay. The anchor's position is read at its end.
    float delay = 1;
    float timeTween = 1;
    Curve curve;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }

    ENGINE_TYPE(RxAnimatorMoveToLocation, BaseRxAnimatorInOnly, (locationEnum, delay, timeTween, curve))
};

/// Jumps to the position and the scale of other nodes, and grows back to where it was. Only a disabling stops it.
class RxAnimatorTweenFrom : public BaseRxAnimatorInOnly {
public:
    Ref<Node> tweenFromPos;
    Ref<Node> tweenFromScale;
    float time = 1;
    Curve curve;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }

private:
    Subscription flight_;
    Vec3 homePosition_{0};
    Vec3 homeScale_{1};

    ENGINE_TYPE(RxAnimatorTweenFrom, BaseRxAnimatorInOnly, (tweenFromPos, tweenFromScale, time, curve))
};

}  // namespace Orvik
