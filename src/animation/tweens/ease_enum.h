#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The easings of the framework's own routines. Data stores them by number, and the numbers differ from `Ease`'s.
ENGINE_ENUM(EaseEnum, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart,
            EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine,
            EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear,
            Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
            EaseOutElastic, EaseInOutElastic);

/// The eased share of the way at a `progress` from 0 to 1.
float Evaluate(EaseEnum ease, float progress);

}  // namespace Orvik
