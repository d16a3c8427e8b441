#pragma once

#include "animation/core/base_rx_animator.h"
#include "economy/offers/offer.h"
#include "economy/shop/views/shop_item_view.h"

namespace Orvik {

class CountDownView;

/// Sells an offer: the item's products and the bonuses.
class ShopItemViewSpecialOffer : public ShopItemView {
public:
    Animators anims;
    RewardViews rewardViews;
    Ref<CountDownView> countDownView;
    Ref<IndexBindingScriptBase> txtTotalDiamond;
    Ref<IndexBindingScriptBase> txtTotalGold;

    /// Null when the catalogue has none.
    std::shared_ptr<Orvik::Offer> Offer() const;
    void AnimIn() const { ForEachPresent(anims, &BaseRxAnimator::Animator_In); }
    void AnimOut() const { ForEachPresent(anims, &BaseRxAnimator::Animator_Out); }
    void StartCountDown();

    bool FillOffer() const override { return true; }
    std::vector<Product> Products() const override;
    std::string GetName() const override;

protected:
    void OnKernelLoaded() override;
    void OnEnable() override { StartCountDown(); }

    ENGINE_TYPE(ShopItemViewSpecialOffer, ShopItemView,
                (anims, rewardViews, countDownView, txtTotalDiamond, txtTotalGold))
};

/// Stays in sight while its offer runs, and opens it again.
class ButtonOpenOffer : public GetShopItemView {
public:
    Ref<Button> btn;
    Ref<CountDownView> countDownView;

    /// Null when the catalogue has none.
    std::shared_ptr<Orvik::Offer> Offer() const;
    void CheckActive();

protected:
    void OnKernelLoaded() override;

private:
    void Open() const;

    ENGINE_TYPE(ButtonOpenOffer, GetShopItemView, (btn, countDownView))
};

}  // namespace Orvik
