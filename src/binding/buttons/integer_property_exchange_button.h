#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/views/base_framework_view.h"

namespace Engine {
class Button;
}

namespace Orvik {

class BaseButton;
class IndexPropertySourceRetriever;

/// Spends from a counter, such as a booster's stock, for a product.
class IntegerPropertyExchangeButton : public BaseFrameworkView {
public:
    Ref<IndexPropertySourceRetriever> source;
    Ref<Button> button;
    int spend = 1;
    Product return_;
    /// Pushed the counter.
    IndexBindings bindings;
    /// Pushed `Valid`.
    Toggles toggles;
    /// Optional. It only has a say in `toggles`, and does not prevent a click.
    Ref<IndexPropertySourceRetriever> otherToggleSource;
    /// A key of the game's `CustomGameCondition` that has to hold for a click; 0 is none.
    int customCondition = 0;
    Toggles customConditionBinding;
    /// Pressed instead when the counter is too low.
    Ref<BaseButton> showPopupButton;
    /// When set, an exchange is reported as a use of that booster.
    std::string boosterName;

    bool IsAffordable() const;
    bool Valid() const;
    virtual void CheckCustomCondition();
    std::string GetName() const override { return "btn_Exchange"; }

protected:
    void OnKernelLoaded() override;

private:
    void OnClick();
    void Exchange();

    ENGINE_TYPE(IntegerPropertyExchangeButton, BaseFrameworkView,
                (source, button, spend, return_, bindings, toggles, otherToggleSource, customCondition,
                 customConditionBinding, showPopupButton, boosterName))
};

}  // namespace Orvik
