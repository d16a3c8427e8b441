#pragma once

#include "animation/tweens/rx_tween_script.h"

namespace Orvik {

class RxIdleAnimator;

/// A reward wheel whose multiplier is read from the local x of an idling arrow.
class RxMultipleIndicator : public RxTweenScript_MultipleIndicator {
public:
    Ref<RxIdleAnimator> idle;

    float CompareValue() const override;
    void StopTween() override;
    /// The arrow goes back to its start at once.
    void StopArrow();

    ENGINE_TYPE(RxMultipleIndicator, RxTweenScript_MultipleIndicator, (idle))
};

}  // namespace Orvik
