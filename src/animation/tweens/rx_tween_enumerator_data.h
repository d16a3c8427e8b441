#pragma once

#include "animation/tweens/ease_enum.h"
#include "foundation/prelude.h"

namespace Orvik {

/// One straight leg of `OrvikExtensions::RxTweenPath`.
struct RxTweenEnumeratorData {
    Ref<Node> Target{};
    bool IsLocal = false;
    Vec2 From{0};
    Vec2 To{0};
    /// The leg then lasts its length over `Speed` in place of `Duration`.
    bool UseSpeed = false;
    float Speed = 0;
    float Duration = 0;
    float DelayBefore = 0;
    /// The path does not wait for it.
    float DelayAfter = 0;
    bool UseCurve = false;
    EaseEnum Ease = EaseEnum::Linear;
    Engine::Curve Curve{};
    Action OnUpdate{};
    Action OnFinish{};
};

}  // namespace Orvik
