#pragma once

#include "core/views/kernel_loaded_view.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

/// The store on screen, for an app that has no shop.

namespace Orvik {

/// The price and the buy button of one store product.
class BaseInAppView : public KernelLoadedView {
public:
    int key = 0;
    Ref<Label> textPrice;
    Ref<Label> textPrice2;
    Ref<Button> buyButton;

    virtual void UpdateView();

protected:
    void OnFirstRun() override;
    void OnKernelLoaded() override { UpdateView(); }
    void OnEnable() override { UpdateView(); }

    /// Grants the product that has been bought.
    virtual void Claim() = 0;

private:
    void Buy();

    ENGINE_TYPE(BaseInAppView, KernelLoadedView, (key, textPrice, textPrice2, buyButton))
};

/// Grants the removal of ads, and nothing for any other key.
class InAppShopItemView : public BaseInAppView {
protected:
    void Claim() override;

    ENGINE_TYPE(InAppShopItemView, BaseInAppView, ())
};

/// Shows its node only if the store sells the product. It decides on its first run, and again when the store starts.
class InAppAvailableScript : public Component {
public:
    int itemKey = 0;

protected:
    void OnFirstRun() override;

private:
    bool IsAvailable() const;

    ENGINE_TYPE(InAppAvailableScript, Component, (itemKey))
};

}  // namespace Orvik
