#pragma once

#include "animation/core/base_rx_animator.h"
#include "foundation/records/value_records.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

class BaseActionScriptProduct;
class TweenDisplayText;
class TweenGemController;

/// Shows currency arriving. A kind also credits it, through `RewardSteps::TradeToCredit`.
class DialogAddCurrencyBase : public BaseDialog {
public:
    ActionScripts testAction;
    int abc123 = 0;
    int abc1231 = 0;

    using BaseDialog::Show;
    virtual void Show(const Product& /*product*/) { Show(); }

    // Editing aids.
    void TestGold(int amount) { Test({Quantity::Gold, amount}); }
    void TestDiamond(int amount) { Test({Quantity::Diamond, amount}); }
    void TestEnergy(int amount) { Test({Quantity::Energy, amount}); }
    void TestStock(int amount) { Test({Quantity::Stock, amount}); }

private:
    void Test(const Product& product);

    ENGINE_TYPE(DialogAddCurrencyBase, BaseDialog, (testAction, abc123, abc1231))
};

/// Counts the amount down while coins or gems fly to their counter. The delays are in scaled seconds.
class DialogAddCurrency : public DialogAddCurrencyBase {
public:
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    Ref<TweenDisplayText> tweenText;
    ActionScripts onStarts;
    Animators inAnims;
    Animators inThenOutAnims;
    Animators outAnims;
    float delayToCountDown = 0.5f;
    float delayToGemAnim = 0.5f;
    /// Until the credit; twice as long when something flies.
    float delayToAddCoinText = 0.3f;
    float delayToClose = 0.25f;
    float delayAnimOut = 0.25f;
    Ref<TweenGemController> gemAnimation;
    /// The close waits at least this long for the count.
    float minCountDown = 0.5f;
    /// Where a `Quantity` flies to, in place of the screen's anchor.
    std::vector<IntTransform> targetByQuantity;

    using DialogAddCurrencyBase::Show;
    void Show(const Product& product) override;

private:
    void CountDown();
    /// For this showing only.
    void Later(float seconds, Action action) { After(seconds, std::move(action)).AddTo(UntilDisabled()); }

    ENGINE_TYPE(DialogAddCurrency, DialogAddCurrencyBase,
                (productBindings, tweenText, onStarts, inAnims, inThenOutAnims, outAnims, delayToCountDown,
                 delayToGemAnim, delayToAddCoinText, delayToClose, delayAnimOut, gemAnimation, minCountDown,
                 targetByQuantity))
};

/// Leaves everything to its actions.
class DialogAddCurrency2 : public DialogAddCurrencyBase {
public:
    /// Started with the product.
    ActionScripts mainActions;
    ActionScripts other;
    /// With 0 it closes as soon as no main action is busy.
    float delayToClose = 0;

    using DialogAddCurrencyBase::Show;
    void Show(const Product& product) override;

    ENGINE_TYPE(DialogAddCurrency2, DialogAddCurrencyBase, (mainActions, other, delayToClose))
};

}  // namespace Orvik
