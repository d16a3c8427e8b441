#include "animation/tweens/ease_enum.h"

#include "engine/tween/ease.h"

namespace Orvik {
namespace {

// In the order of `EaseEnum`. The engine has no spring, so that place is unset.
// clang-format off
constexpr std::array kEngineEases{
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::Linear, Ease::Unset,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};
// clang-format on
static_assert(Count(kEngineEases) == static_cast<int>(EaseEnum::EaseInOutElastic) + 1);

/// Rises quickly and settles on 1 in swings that grow faster and smaller.
float Spring(float t) {
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

}  // namespace

float Evaluate(EaseEnum ease, float progress) {
    if (ease == EaseEnum::Spring) return Spring(Clamp01(progress));
    return Engine::Evaluate(kEngineEases.at(static_cast<std::size_t>(ease)), progress);
}

}  // namespace Orvik
