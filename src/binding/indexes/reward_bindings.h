#pragma once

#include "binding/core/index_binding_script.h"
#include "economy/products/product_records.h"

/// Integer bindings that choose products.

namespace Orvik {

class RewardView;

/// Shows a list of rewards, which can then be multiplied and claimed. The list is its own copy.
class IndexBindingScriptGetRewardsBase : public IndexBindingScript {
public:
    std::vector<Ref<RewardView>> rewardViews;
    /// Whether a multiplication counts up, and in how many seconds of game time.
    BoolFloat tweenTime{false, 0.5f};

    const ListProduct& Rewards() const { return rewards_; }
    /// Ends the multiplications of the old ones.
    void SetRewards(ListProduct rewards);

    void OnValueChanged(int computedValue) override;
    /// Also those for which there is no view.
    virtual void Claim();
    /// From the next frame on.
    void Multiple(int multi);

protected:
    void ShowRewards(const ListProduct& rewards);

private:
    Routine Multiply(int multi);
    void SetAmount(int position, int amount);

    ListProduct rewards_;
    SubscriptionGroup multiplications_;

    ENGINE_TYPE(IndexBindingScriptGetRewardsBase, IndexBindingScript, (rewardViews, tweenTime))
};

/// The value picks a list of the current game's setting.
class IndexBindingScriptGetRewards : public IndexBindingScriptGetRewardsBase {
public:
    ENGINE_NESTED_ENUM(GetRewardSource, Challenger);

    GetRewardSource source = GetRewardSource::Challenger;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingScriptGetRewards, IndexBindingScriptGetRewardsBase, (source))
};

/// The value is the amount of one product.
class IndexBindingScriptProductUpdate : public IndexBindingScriptGetRewardsBase {
public:
    Product product;

    void OnValueChanged(int computedValue) override;
    void OnChangedType(int type) override { product.index = type; }

    ENGINE_TYPE(IndexBindingScriptProductUpdate, IndexBindingScriptGetRewardsBase, (product))
};

/// Posts the chosen product to the game, if it is a game action.
class IndexBindingOnNextProduct : public IndexBindingScript {
public:
    std::vector<Product> products;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingOnNextProduct, IndexBindingScript, (products))
};

}  // namespace Orvik
