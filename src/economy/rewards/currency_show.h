#pragma once

#include "animation/core/rx_animator_shared_setting.h"
#include "binding/actions/base_action_script.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class BaseActionScriptProduct;
class TweenDisplayText;
class TweenGemController;

/// Credits a currency with a show: the amount counts down while coins or gems fly to their counter. A dialog and an
/// action inherit these settings and list them as their own.
struct CurrencyShow {
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    Ref<TweenDisplayText> tweenText;
    ActionScripts onStarts;
    Animators inAnims;
    Animators inThenOutAnims;
    Animators outAnims;

    /// In real seconds from the start, so that a show over a stopped game, as under the pause popup, still ends.
    float delayToCountDown = 0.5f;
    float delayToGemAnim = 0.5f;
    float delayAnimOut = 0.25f;
    /// Until the claim; twice as long when there is a counter to fly to.
    float delayToAddCoinText = 0.3f;
    /// From the end of the count-down, which is given at least `minCountDown`.
    float delayToClose = 0.25f;
    float minCountDown = 0.5f;

    Ref<TweenGemController> gemAnimation;
    /// A `Quantity` and the counter that it flies to.
    std::vector<IntTransform> targetByQuantity;

protected:
    /// Clearing `timers`, which must be the component's own, ends the show. The product is granted all the same.
    void PlayShow(const Product& product, SubscriptionGroup& timers, Action onEnd);
};

}  // namespace Orvik
