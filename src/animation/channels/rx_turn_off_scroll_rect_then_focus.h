#pragma once

#include "animation/core/base_rx_animator.h"

namespace Engine {
class ScrollView;
}

namespace Orvik {

/// Switches a scroll view off for some real seconds. However the run ends, the view comes back on.
class RxTurnOffScrollRectThenFocus : public BaseRxAnimatorInOnly {
public:
    Ref<ScrollView> scrollRect;
    float delayToEnable = 1;
    /// These have no effect.
    float space = 0;
    float startOffset = 0;
    int focusIn = 0;

    Ref<Node> Content() const;

protected:
    Routine ThisDoAnimate_In() override;

private:
    Subscription switchedOff_;

    ENGINE_TYPE(RxTurnOffScrollRectThenFocus, BaseRxAnimatorInOnly,
                (scrollRect, delayToEnable, space, startOffset, focusIn))
};

}  // namespace Orvik
