/*
 * Turns the progress of a tween into its share of the way. `Evaluate` answers both ends itself and
 * looks up the rest in a table of easing functions indexed by the number of the `Ease`, so the
 * table and the enum must keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cstdint>

#include <tweeny/easing.h>

#include "engine/math/scalar.h"

namespace Engine {
namespace {

using Easing = tweeny::easing;

// Gives each easing the same plain signature, so that pointers to them fit in one array.
template <class Kind>
float Run(float progress) {
    return Kind::run(progress, 0.0f, 1.0f);
}

// In the order of `Ease`. A single flash is just a rise, so the last four are the linear and quadratic kinds again.
// clang-format off
constexpr std::array kEasings{
    Run<Easing::quadraticOutEasing>,
    Run<Easing::linearEasing>,
    Run<Easing::sinusoidalInEasing>, Run<Easing::sinusoidalOutEasing>, Run<Easing::sinusoidalInOutEasing>,
    Run<Easing::quadraticInEasing>, Run<Easing::quadraticOutEasing>, Run<Easing::quadraticInOutEasing>,
    Run<Easing::cubicInEasing>, Run<Easing::cubicOutEasing>, Run<Easing::cubicInOutEasing>,
    Run<Easing::quarticInEasing>, Run<Easing::quarticOutEasing>, Run<Easing::quarticInOutEasing>,
    Run<Easing::quinticInEasing>, Run<Easing::quinticOutEasing>, Run<Easing::quinticInOutEasing>,
    Run<Easing::exponentialInEasing>, Run<Easing::exponentialOutEasing>, Run<Easing::exponentialInOutEasing>,
    Run<Easing::circularInEasing>, Run<Easing::circularOutEasing>, Run<Easing::circularInOutEasing>,
    Run<Easing::elasticInEasing>, Run<Easing::elasticOutEasing>, Run<Easing::elasticInOutEasing>,
    Run<Easing::backInEasing>, Run<Easing::backOutEasing>, Run<Easing::backInOutEasing>,
    Run<Easing::bounceInEasing>, Run<Easing::bounceOutEasing>, Run<Easing::bounceInOutEasing>,
    Run<Easing::linearEasing>,
    Run<Easing::quadraticInEasing>, Run<Easing::quadraticOutEasing>, Run<Easing::quadraticInOutEasing>,
};
// clang-format on
static_assert(Count(kEasings) == static_cast<int>(Ease::InOutFlash) + 1);

}  // namespace

float Evaluate(Ease ease, float progress) {
    // The ends skip the table, so a finished tween is exactly at 1 however a formula rounds. The
    // negated test also keeps NaN away from the easings.
    if (!(progress > 0 && progress < 1)) return Clamp01(progress);
    const int index = static_cast<int>(ease);
    // A number from data that matches no `Ease` falls back to entry 0, the one for `Unset`:
    // progress 0.5 then gives 0.75.
    return kEasings[HasIndex(kEasings, index) ? index : 0](progress);
}

}  // namespace Engine
