#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/core/index_binding_script.h"

/// Small components that react to products and purchases.

namespace Orvik {

/// Shows the products that the game posts on the bus's `ProductEvent`.
class TextProductEventHandler : public BaseFrameworkView {
public:
    Animators anims;
    /// The index of the products that it shows.
    int activeOn = 0;
    IndexBindings parameterBinds;
    IndexBindings valueBinds;
    int soundOnEvent = 0;

protected:
    void Register() override;

private:
    void OnProduct(const Product& product);

    ENGINE_TYPE(TextProductEventHandler, BaseFrameworkView, (anims, activeOn, parameterBinds, valueBinds, soundOnEvent))
};

/// Hides its node once the ads have been removed.
class DeactiveIfNoAds : public BaseFrameworkView {
public:
    /// Also looks once a second during the first 20, in which a purchase may be restored.
    bool continueChecking = true;

protected:
    void OnKernelLoaded() override;
    void OnEnable() override;

private:
    void Check();

    ENGINE_TYPE(DeactiveIfNoAds, BaseFrameworkView, (continueChecking))
};

/// Marks a screen's shop part, and does nothing.
class ScreenDependency_ShopItem : public Component {
    ENGINE_TYPE(ScreenDependency_ShopItem, Component, ())
};

}  // namespace Orvik
