#pragma once

#include "animation/core/base_rx_animator.h"

namespace Orvik {

/// One animation of every animator at once, such as `&BaseRxAnimator::IO_AnimatorIn`. Nothing happens before
/// subscribing.
Completion AnimateAll(Animators animators, Completion (BaseRxAnimator::*animation)());

}  // namespace Orvik
