#pragma once

#include "engine/reflect/describe.h"

namespace Engine {

/// How a tween is paced. `Unset` is the default, `OutQuad`. Data may store these by number.
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

/// The share of the way at `progress`: exactly 0 up to 0 and exactly 1 from 1 on. In between, some kinds overshoot.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
