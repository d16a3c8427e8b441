#pragma once

#include "animation/core/base_rx_animator.h"
#include "animation/properties/base_rx_toggle_anim.h"

namespace Orvik {

/// Fills progress displays along a curve, in game time.
class RxProgressScriptHandler : public BaseRxAnimatorInOnly {
public:
    std::vector<Ref<ProgressScript>> progresses;
    float time = 1;
    Curve curve = Curve::Linear();

    bool HasOut() const override { return true; }

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    Routine Fill();

    ENGINE_TYPE(RxProgressScriptHandler, BaseRxAnimatorInOnly, (progresses, time, curve))
};

/// Takes its displays up to 1 and back, in game time. The same push on the way back makes them climb again.
class RxTogglePopProgress : public BaseRxToggleAnim {
public:
    float delayStart = 0;
    /// The rest at the top.
    float delayAfterIn = 0;
    float speed = 1;

protected:
    void Trigger(bool value) override;
    Routine ToggleAnim(bool reversed) override;

private:
    float progress_ = 0;
    bool turn_ = false;
    bool currentDirection_ = false;

    ENGINE_TYPE(RxTogglePopProgress, BaseRxToggleAnim, (delayStart, delayAfterIn, speed))
};

}  // namespace Orvik
