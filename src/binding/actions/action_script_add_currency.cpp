#include "binding/actions/action_script_add_currency.h"

#include "animation/core/base_rx_animator.h"
#include "animation/counters/tween_display_text.h"
#include "animation/paths/tween_gem_controller.h"
#include "core/events/subject_controller.h"
#include "core/saves/pre_save.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/trade.h"
#include "foundation/timing/deferred_calls.h"

namespace Orvik {
namespace {

/// The timer is the world's: the player gets the product whatever becomes of its presentation.
void GrantAfter(float seconds, const Product& product) {
    const auto trade = std::make_shared<Trade>(Trade::ProductList(), product, std::nullopt, std::nullopt,
                                               /*claimed=*/false, /*spent=*/true);
    OrvikDataHelper::PreSave(trade);
    OrvikExtensions::Timer(seconds, [trade] { trade->Claim(); });
}

}  // namespace

ENGINE_REGISTER(ActionScriptAddCurrency);

void ActionScriptAddCurrency::StartAction(const Orvik::Product& product) {
    if (product.amount <= 0) Log::Error("amount is zero");
    const Ref<Node> counter = TweenGemController::CounterOf(product.quantity, targetByQuantity);
    GrantAfter(counter ? 2 * delayToAddCoinText : delayToAddCoinText, product);

    // Armed before the show begins, so that a fault in that cannot leave this busy.
    After(delayToGemAnim, [this, counter] {
        if (gemAnimation) gemAnimation->FlyTo(counter);
    });
    After(delayAnimOut, [this] { ForEachPresent(outAnims, &BaseRxAnimator::Animator_Out); });
    After(delayToCountDown, [this] { CountDown(); });
    ++presentations_;
    SetIsBusy(true);
    Present(product);
}

void ActionScriptAddCurrency::Present(const Orvik::Product& product) {
    if (container) container->SetActive(true);
    BaseActionScriptListExtensions::StartAction(onStarts);
    SubjectController::CustomEvent().Publish(0);
    BaseActionScriptListExtensions::StartAction(productBindings, product);
    ForEachPresent(inAnims, &BaseRxAnimator::Animator_In);
    ForEachPresent(inThenOutAnims, &BaseRxAnimator::Animator_InThenOut);
    if (tweenText) tweenText->Handler({TextTweenType::Set, product.amount});
}

void ActionScriptAddCurrency::CountDown() {
    const float seconds = tweenText ? tweenText->Handler({TextTweenType::TweenTo, 0}) : 0;
    After(delayToClose + std::max(seconds, minCountDown), [this] { Finish(); });
}

void ActionScriptAddCurrency::Finish() {
    SetIsBusy(--presentations_ > 0);
    PlayerData().Save();
    if (clearAfter && input) input->Clear();
    BaseActionScriptListExtensions::StartAction(afterFinish);
}

}  // namespace Orvik
