/*
 * Turns the value into rewards that are shown in views and can be multiplied or claimed. The base
 * method hides the views, then a derived class calls `ShowRewards` to store the new list and show
 * it. Claiming and multiplying both work on that stored list. The last binding stands apart and
 * only publishes an event for a game action.
 */
#include "binding/indexes/reward_bindings.h"

#include "animation/core/timed_loop.h"
#include "binding/core/table_entries.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_view.h"
#include "foundation/scene/hierarchy.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/game_controller_settings.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingScriptGetRewardsBase, IndexBindingScriptGetRewards, IndexBindingScriptProductUpdate,
                IndexBindingOnNextProduct);
ENGINE_REGISTER_METHODS(IndexBindingScriptGetRewardsBase, Claim, Multiple);

void IndexBindingScriptGetRewardsBase::SetRewards(ListProduct rewards) {
    // A multiplication still running would write the old amounts into the new list, or beyond its
    // end.
    multiplications_.Clear();
    rewards_ = std::move(rewards);
}

void IndexBindingScriptGetRewardsBase::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    OrvikExtensions::SetActive(rewardViews, false);
}

void IndexBindingScriptGetRewardsBase::ShowRewards(const ListProduct& rewards) {
    SetRewards(rewards);
    ShowOneInEach(rewardViews, rewards.products);
}

void IndexBindingScriptGetRewardsBase::Claim() {
    Log::Error("claim");
    // A copy, since a claim can push this binding a new value.
    PlayerData().Claim(std::vector(rewards_.products));
}

void IndexBindingScriptGetRewardsBase::Multiple(int multi) {
    // Kept in `multiplications_` so that `SetRewards` can stop it.
    StartWorldRoutine(Multiply(multi)).AddTo(multiplications_);
}

Routine IndexBindingScriptGetRewardsBase::Multiply(int multi) {
    co_await NextFrame();
    // Each step starts from this copy, since working from the changing list would compound the
    // amounts.
    const std::vector<Product> before = rewards_.products;
    const auto step = [&](float share) {
        for (int i = 0; i < Count(before); ++i) {
            const int end = before[i].Multiple(multi).amount;
            // From 10 to 30, a share of 0.5 gives 20. The last step takes the end itself, free of
            // float rounding.
            SetAmount(i, share < 1 ? ToInt(Lerp<float>(before[i].amount, end, share)) : end);
        }
    };
    if (tweenTime.value && tweenTime.value2 > 0) {
        co_await TimedLoop(tweenTime.value2, FirstStep::Now, step);
    } else {
        step(1);
    }
}

void IndexBindingScriptGetRewardsBase::SetAmount(int position, int amount) {
    // The stored amount follows the count even without a view, so a claim midway takes the amount
    // reached so far.
    rewards_.products.at(position).amount = amount;
    if (HasIndex(rewardViews, position) && rewardViews[position]) rewardViews[position]->UpdateQuantity(amount);
}

void IndexBindingScriptGetRewards::OnValueChanged(int computedValue) {
    IndexBindingScriptGetRewardsBase::OnValueChanged(computedValue);
    if (source != GetRewardSource::Challenger) throw std::out_of_range("source");
    const auto* setting = BaseGameController().BaseCurrentGameSetting();
    const ListProduct* rewards = setting ? TableEntry(*this, setting->challengerRewards, computedValue) : nullptr;
    // An empty list replaces the old one, so a later claim does not give the previous value's
    // rewards.
    ShowRewards(rewards ? *rewards : ListProduct());
}

void IndexBindingScriptProductUpdate::OnValueChanged(int computedValue) {
    IndexBindingScriptGetRewardsBase::OnValueChanged(computedValue);
    // A copy, so multiplying leaves the configured product unchanged.
    ShowRewards({{product.Clone(computedValue)}});
}

void IndexBindingOnNextProduct::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const Product* product = TableEntry(*this, products, computedValue);
    // Products of another kind are passed over without an event.
    if (!product || product->quantity != Quantity::GameAction) return;
    SubjectController::ProductGameActionEvent().Publish(ProductAction::FromProduct(*product));
}

}  // namespace Orvik
