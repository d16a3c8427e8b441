/*
 * Takes the compared value from the arrow, or 0 without one; stopping sends the arrow back to its
 * start, so a multiplier read afterwards no longer tells where it stood.
 */
#include "animation/tweens/rx_multiple_indicator.h"

#include "animation/attention/idle_animators.h"

namespace Orvik {

ENGINE_REGISTER(RxMultipleIndicator);
ENGINE_REGISTER_METHODS(RxMultipleIndicator, StopArrow);

float RxMultipleIndicator::CompareValue() const { return IsPresent(idle) ? idle->GetNode().LocalPosition().x : 0; }

void RxMultipleIndicator::StopTween() {
    RxTweenScript_MultipleIndicator::StopTween();
    StopArrow();
}

void RxMultipleIndicator::StopArrow() {
    if (IsPresent(idle)) idle->Animator_Out();
}

}  // namespace Orvik
