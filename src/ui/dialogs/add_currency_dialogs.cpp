/*
 * Opens a dialog for a gain of currency and closes it again by itself. Each version calls the
 * plain Show first, then plays the product. The closing is tied to the current enabling, so a
 * timer left from a dialog that was closed early cannot shut its next showing.
 */
#include "ui/dialogs/add_currency_dialogs.h"

#include "animation/core/base_rx_animator.h"
#include "animation/counters/tween_display_text.h"
#include "animation/paths/tween_gem_controller.h"
#include "binding/actions/input_action_scripts.h"

namespace Orvik {

ENGINE_REGISTER(DialogAddCurrencyBase, DialogAddCurrency, DialogAddCurrency2);
ENGINE_REGISTER_METHODS(DialogAddCurrencyBase, TestGold, TestDiamond, TestEnergy, TestStock);

void DialogAddCurrencyBase::Test(const Product& product) {
    BaseActionScriptListExtensions::StartAction(testAction);
    Show(product);
}

void DialogAddCurrency::Show(const Product& product) {
    Show();
    PlayShow(product, UntilDisabled(), [this] { Close(); });
}

void DialogAddCurrency2::Show(const Product& product) {
    Show();
    const auto isBusy = [](const Ref<BaseBaseActionScript>& action) { return action && action->IsBusy(); };
    // Null entries count as idle, so a list that is empty or holds only nulls is over at the first
    // check.
    const auto isOver = [this, isBusy](int) { return std::ranges::none_of(mainActions, isBusy); };
    // A positive delay decides alone: at 1.5 the dialog closes after 1.5 real seconds, even if
    // actions are still busy or game time is stopped.
    const Completion end = delayToClose > 0 ? Completion::When(TimerStream(delayToClose, Clock::Real))
                                            : Completion::When(EveryFrame().Where(isOver).Take(1));
    end.Subscribe([this] { Close(); }).AddTo(UntilDisabled());

    BaseActionScriptListExtensions::StartAction(mainActions, product);
    BaseActionScriptListExtensions::StartAction(other);
}

}  // namespace Orvik
