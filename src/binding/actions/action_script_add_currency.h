#pragma once

#include "animation/core/rx_animator_shared_setting.h"
#include "binding/actions/input_action_scripts.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class TweenDisplayText;
class TweenGemController;

/// Gives a currency with a show: a panel, coins that fly to the counter, and the amount counting down. The product is
/// pre-saved at the start, so it is granted once whenever the process dies. Presentations may overlap.
class ActionScriptAddCurrency : public BaseActionScriptProduct {
public:
    Ref<Node> container;
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    Ref<TweenDisplayText> tweenText;
    ActionScripts onStarts;
    ActionScripts afterFinish;
    Animators inAnims;
    Animators inThenOutAnims;
    Animators outAnims;

    /// In scaled seconds from the start.
    float delayToCountDown = 0.5f;
    float delayToGemAnim = 0.5f;
    /// Until the claim; twice as long when there is a counter to fly to.
    float delayToAddCoinText = 0.3f;
    /// From the end of the count-down.
    float delayToClose = 0.25f;
    float delayAnimOut = 0.25f;
    float minCountDown = 0.5f;

    Ref<TweenGemController> gemAnimation;
    /// A `Quantity` and the counter that it flies to.
    std::vector<IntTransform> targetByQuantity;
    /// Empties `input` at the end.
    bool clearAfter = false;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;

private:
    void Present(const Orvik::Product& product);
    void CountDown();
    void Finish();

    int presentations_ = 0;

    ENGINE_TYPE(ActionScriptAddCurrency, BaseActionScriptProduct,
                (container, productBindings, tweenText, onStarts, afterFinish, inAnims, inThenOutAnims, outAnims,
                 delayToCountDown, delayToGemAnim, delayToAddCoinText, delayToClose, delayAnimOut, minCountDown,
                 gemAnimation, targetByQuantity, clearAfter))
};

}  // namespace Orvik
