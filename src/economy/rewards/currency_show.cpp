/*
 * Plays the crediting of a product on timers that count from one common start: the flight, the out
 * animations and the count-down, which in turn starts the timer that calls `onEnd`. The grant is
 * armed ahead of them and is not part of `timers`.
 */
#include "economy/rewards/currency_show.h"

#include "animation/core/base_rx_animator.h"
#include "animation/counters/tween_display_text.h"
#include "animation/paths/tween_gem_controller.h"
#include "binding/actions/input_action_scripts.h"
#include "core/events/subject_controller.h"
#include "economy/rewards/reward_steps.h"

namespace Orvik {

void CurrencyShow::PlayShow(const Product& product, SubscriptionGroup& timers, Action onEnd) {
    const Ref<Node> counter = TweenGemController::CounterOf(product.quantity, targetByQuantity);
    // With the default delays and a counter, the grant comes at 0.6 seconds, just after the flight
    // starts at 0.5.
    RewardSteps::GrantAfter(counter ? 2 * delayToAddCoinText : delayToAddCoinText, Clock::Real,
                            RewardSteps::TradeToCredit(product));

    // Armed before the show begins, so that it ends even after a fault in that.
    const auto fly = [this, counter] {
        if (gemAnimation) gemAnimation->FlyTo(counter);
    };
    // Holds `timers` by reference, so the group must still exist when this runs.
    const auto countDown = [this, &timers, onEnd = std::move(onEnd)] {
        const float seconds = tweenText ? tweenText->Handler({TextTweenType::TweenTo, 0}) : 0;
        // Without a text the default wait is 0.25 + 0.5 = 0.75 seconds, which ends the show 1.25
        // seconds after its start.
        StartTimer(delayToClose + std::max(seconds, minCountDown), onEnd, Clock::Real).AddTo(timers);
    };
    StartTimer(delayToGemAnim, fly, Clock::Real).AddTo(timers);
    StartTimer(
        delayAnimOut, [this] { ForEachPresent(outAnims, &BaseRxAnimator::Animator_Out); }, Clock::Real)
        .AddTo(timers);
    StartTimer(delayToCountDown, countDown, Clock::Real).AddTo(timers);

    BaseActionScriptListExtensions::StartAction(onStarts);
    SubjectController::CustomEvent().Publish(0);
    BaseActionScriptListExtensions::StartAction(productBindings, product);
    ForEachPresent(inAnims, &BaseRxAnimator::Animator_In);
    ForEachPresent(inThenOutAnims, &BaseRxAnimator::Animator_InThenOut);
    if (tweenText) tweenText->Handler({TextTweenType::Set, product.amount});
}

}  // namespace Orvik
