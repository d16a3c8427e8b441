#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

class AdsItemView;
class BaseExchangeView;
class IndexPropertySourceRetriever;
class IntegerPropertyExchangeButton;
class ShopItemView;

/// Shows one way of getting something: the first that the player can afford of `exchangeButton`, `exchangeView` and
/// `shopItemView`, or else the video.
class ShopExchangeAdsActivator : public BaseFrameworkView {
public:
    /// Each change of it makes the choice anew.
    Ref<IndexPropertySourceRetriever> stockSource;
    std::vector<int> customConditions;
    Ref<ShopItemView> shopItemView;
    Ref<BaseExchangeView> exchangeView;
    Ref<AdsItemView> adsItemView;
    Ref<IntegerPropertyExchangeButton> exchangeButton;

    /// Whether the game says yes to all of `customConditions`. The choice does not depend on it.
    bool ConditionValid() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override;
    void OnDisable() override { subscribed_ = false; }

private:
    void Subscribe();
    void UpdateView();
    Ref<BaseView> Choose() const;

    std::vector<Ref<BaseView>> ways_;
    bool subscribed_ = false;

    ENGINE_TYPE(ShopExchangeAdsActivator, BaseFrameworkView,
                (stockSource, customConditions, shopItemView, exchangeView, adsItemView, exchangeButton))
};

}  // namespace Orvik
