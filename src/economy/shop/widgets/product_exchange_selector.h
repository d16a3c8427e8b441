#pragma once

#include "binding/core/toggle_script.h"
#include "economy/shop/trade_data.h"

namespace Engine {
class Button;
}

namespace Orvik {

class RewardView;

/// One choice of a `ProductExchangeSelector`.
class ProductExchangeSelectItem : public Component {
public:
    TradeData tradeData;
    Toggles onSelect;
    /// Shows the price.
    Ref<RewardView> rewardView;
    Ref<Button> button;

    Ref<Button> Btn() const { return button; }
    void OnSelect(bool selected) const { OrvikExtensions::OnChanged(onSelect, selected); }

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(ProductExchangeSelectItem, Component, (tradeData, onSelect, rewardView, button))
};

/// Lets the player pick one of several fixed trades, and carries it out without presenting it.
class ProductExchangeSelector : public Component {
public:
    /// With the first, the selector is in a dialog, which gives way to the shop when the player cannot pay.
    ENGINE_NESTED_ENUM(SelectorAction, CloseAndReopenDialog, ClosePopup);

    std::vector<Ref<ProductExchangeSelectItem>> items;
    Reactive<int> current;
    /// Confirms.
    Ref<Button> button;
    SelectorAction action = SelectorAction::CloseAndReopenDialog;

protected:
    void OnFirstRun() override;

private:
    void ShowSelection(int selected) const;
    void Confirm() const;
    void Leave(bool traded) const;

    ENGINE_TYPE(ProductExchangeSelector, Component, (items, current, button, action))
};

}  // namespace Orvik
