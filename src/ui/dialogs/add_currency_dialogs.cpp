#include "ui/dialogs/add_currency_dialogs.h"

#include "animation/counters/tween_display_text.h"
#include "animation/paths/tween_gem_controller.h"
#include "binding/actions/input_action_scripts.h"
#include "core/events/subject_controller.h"
#include "economy/rewards/reward_steps.h"

namespace Orvik {

ENGINE_REGISTER(DialogAddCurrencyBase, DialogAddCurrency, DialogAddCurrency2);
ENGINE_REGISTER_METHODS(DialogAddCurrencyBase, TestGold, TestDiamond, TestEnergy, TestStock);

void DialogAddCurrencyBase::Test(const Product& product) {
    BaseActionScriptListExtensions::StartAction(testAction);
    Show(product);
}

void DialogAddCurrency::Show(const Product& product) {
    Show();
    const Ref<Node> target = TweenGemController::CounterOf(product.quantity, targetByQuantity);
    // The credit and the close come first, so that a fault in the looks costs neither.
    RewardSteps::GrantAfter(delayToAddCoinText * (target ? 2.f : 1.f), Clock::Scaled,
                            RewardSteps::TradeToCredit(product));
    Later(delayToGemAnim, [this, target] {
        if (gemAnimation) gemAnimation->FlyTo(target);
    });
    Later(delayAnimOut, [this] { ForEachPresent(outAnims, &BaseRxAnimator::Animator_Out); });
    Later(delayToCountDown, [this] { CountDown(); });

    BaseActionScriptListExtensions::StartAction(onStarts);
    SubjectController::CustomEvent().Publish(0);
    BaseActionScriptListExtensions::StartAction(productBindings, product);
    ForEachPresent(inAnims, &BaseRxAnimator::Animator_In);
    ForEachPresent(inThenOutAnims, &BaseRxAnimator::Animator_InThenOut);
    if (IsPresent(tweenText)) tweenText->Handler({TextTweenType::Set, product.amount});
}

void DialogAddCurrency::CountDown() {
    const float seconds = tweenText ? tweenText->Handler({TextTweenType::TweenTo, 0}) : 0;
    Later(delayToClose + std::max(seconds, minCountDown), [this] { Close(); });
}

void DialogAddCurrency2::Show(const Product& product) {
    Show();
    const auto isBusy = [](const Ref<BaseBaseActionScript>& action) { return action && action->IsBusy(); };
    const auto isOver = [this, isBusy](int) { return std::ranges::none_of(mainActions, isBusy); };
    const Completion end = delayToClose > 0 ? Completion::When(TimerStream(delayToClose))
                                            : Completion::When(EveryFrame().Where(isOver).Take(1));
    end.Subscribe([this] { Close(); }).AddTo(UntilDisabled());

    BaseActionScriptListExtensions::StartAction(mainActions, product);
    BaseActionScriptListExtensions::StartAction(other);
}

}  // namespace Orvik
