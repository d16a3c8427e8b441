#pragma once

#include "animation/core/base_rx_animator.h"
#include "ui/screens/location_manager.h"

namespace Orvik {

/// Homes in on a target, which may move, in game time. It never shows its node.
class RxMoveTowards : public BaseRxAnimatorInOnly {
public:
    /// The anchor of the current popup or screen to go to, unless `targetTransforms` is set.
    LocationEnum location = LocationEnum::Gold;
    Ref<Node> targetTransforms;
    /// World units a second.
    float speed = 50;

    Ref<Node> GetTarget() const;

protected:
    Routine ThisDoAnimate_In() override;

    ENGINE_TYPE(RxMoveTowards, BaseRxAnimatorInOnly, (location, targetTransforms, speed))
};

}  // namespace Orvik
