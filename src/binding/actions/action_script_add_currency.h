#pragma once

#include "binding/actions/input_action_scripts.h"
#include "economy/rewards/currency_show.h"

namespace Orvik {

/// Gives a currency with a show, on a panel of its own. Presentations may overlap.
class ActionScriptAddCurrency : public BaseActionScriptProduct, public CurrencyShow {
public:
    Ref<Node> container;
    ActionScripts afterFinish;
    /// Empties `input` at the end.
    bool clearAfter = false;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;

private:
    void Finish();

    int presentations_ = 0;

    ENGINE_TYPE(ActionScriptAddCurrency, BaseActionScriptProduct,
                (container, productBindings, tweenText, onStarts, afterFinish, inAnims, inThenOutAnims, outAnims,
                 delayToCountDown, delayToGemAnim, delayToAddCoinText, delayToClose, delayAnimOut, minCountDown,
                 gemAnimation, targetByQuantity, clearAfter))
};

}  // namespace Orvik
