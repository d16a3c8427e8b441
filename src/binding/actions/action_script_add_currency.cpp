/*
 * Runs a currency show for a product and starts the follow-up actions when it ends.
 * `presentations_` counts the shows under way.
 */
#include "binding/actions/action_script_add_currency.h"

#include "animation/core/base_rx_animator.h"
#include "animation/counters/tween_display_text.h"
#include "animation/paths/tween_gem_controller.h"

namespace Orvik {

ENGINE_REGISTER(ActionScriptAddCurrency);

void ActionScriptAddCurrency::StartAction(const Orvik::Product& product) {
    if (product.amount <= 0) Log::Error("amount is zero");
    if (container) container->SetActive(true);
    ++presentations_;
    SetIsBusy(true);
    PlayShow(product, UntilDestroyed(), [this] { Finish(); });
}

void ActionScriptAddCurrency::Finish() {
    // With two shows overlapping, the first to finish leaves a count of 1 and the script stays
    // busy; the second frees it.
    SetIsBusy(--presentations_ > 0);
    if (clearAfter && input) input->Clear();
    BaseActionScriptListExtensions::StartAction(afterFinish);
}

}  // namespace Orvik
