#pragma once

#include "economy/rewards/currency_show.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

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

/// Stays for the length of its show.
class DialogAddCurrency : public DialogAddCurrencyBase, public CurrencyShow {
public:
    using DialogAddCurrencyBase::Show;
    void Show(const Product& product) override;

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
