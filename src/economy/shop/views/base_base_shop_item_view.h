#pragma once

#include "binding/core/toggle_script.h"
#include "economy/rewards/reward_view.h"
#include "economy/shop/views/base_exchange_view.h"

namespace Engine {
class Button;
}

namespace Orvik {

class AdsItemButtonForShopItemView;
class BaseBaseShopItemView;
class ProductBindingToIndex;
class Trade;
struct ShowRewardInput;

ENGINE_ENUM(ShopItemClickAction, Buy, Preview, SetUse, CustomHandler);

class BaseShopItemViewClickHandler : public BaseFrameworkView {
public:
    virtual void Handler(BaseBaseShopItemView& shopItemView) = 0;

    ENGINE_TYPE(BaseShopItemViewClickHandler, BaseFrameworkView, ())
};

/// Sells its item: for currency, through the store or for a video. The screen host presents the purchase, and with
/// that spends the price and grants the products.
class BaseBaseShopItemView : public BaseExchangeView {
public:
    ShopItemClickAction clickAction = ShopItemClickAction::Buy;
    Ref<BaseShopItemViewClickHandler> handlerScript;
    int soundClick = 0;
    Ref<Button> buyButton;
    Ref<AdsItemButtonForShopItemView> adsButton;
    Toggles inStockBindings;
    std::vector<Ref<ProductBindingToIndex>> firstProductBindings;
    /// One for each product.
    RewardViews rewardView;
    /// A condition of the game, or 0.
    int customCondition = 0;
    Toggles customConditionBinding;
    /// Whether `CheckActiveIfInStock` hides the node of a sold-out item.
    bool inStockActiveThis = true;
    bool closeCurrentPopupOnRewarded = false;
    /// Whether the item's extra products are shown and granted too.
    bool withExtra = false;
    /// Runs last after each purchase.
    Action WhenSuccessful;

    /// Whether a purchase ends the offer of this key.
    virtual bool FillOffer() const { return false; }
    virtual std::vector<Product> Products() const;
    virtual std::vector<Product> AdsProducts() const;

    void UpdateView() override;
    virtual void UpdateStock();
    /// A view that has no item yet only looks it up.
    void CheckActiveIfInStock();
    virtual void ClickHandler();

protected:
    void RegisterView() override;
    void SubscribeView() override;
    /// What follows every purchase, however it was paid.
    virtual void OnSuccess();
    /// The first step of that.
    virtual void OnSuccessful();
    virtual void CheckCustomCondition();

    /// Shows as many of `Products` as there are views.
    void ShowProducts(const RewardViews& views) const;

private:
    void UpdateAdsButton();
    void Buy();
    void OnAdsRewarded();
    std::shared_ptr<ShowRewardInput> RequestFor(std::shared_ptr<Trade> trade, bool byAds) const;
    void Succeed(const std::shared_ptr<const Trade>& sold);

    /// The trade of the purchase that is being completed.
    std::weak_ptr<const Trade> sold_;

    ENGINE_TYPE(BaseBaseShopItemView, BaseExchangeView,
                (clickAction, handlerScript, soundClick, buyButton, adsButton, inStockBindings, firstProductBindings,
                 rewardView, customCondition, customConditionBinding, inStockActiveThis, closeCurrentPopupOnRewarded,
                 withExtra))
};

}  // namespace Orvik
