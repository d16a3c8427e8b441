#pragma once

#include "binding/core/toggle_script.h"
#include "economy/products/product.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvik {

class BaseBaseActionScript;
class BaseIndexPropertySource;

/// The switch by which a player takes a booster into a level. It is never on while the stock is too small.
class ToggleScriptEquip : public ToggleScript {
public:
    Product equip;
    Ref<BaseBaseActionScript> actionWhenNotAffordable;
    /// The stock.
    Ref<BaseIndexPropertySource> source;
    Ref<Button> btn;
    Toggles equipedBinds;
    int consume = 1;
    /// For analytics; when empty, no use is reported.
    std::string boosterName;

    Reactive<int>& Property() const;
    int Consume() const { return consume; }

    /// The booster, if it is switched on and in stock. `DoConsume` pays for it.
    std::optional<Product> TakeEquip() const;
    void DoConsume();
    /// Switches off when the stock has become too small.
    void Check();

protected:
    void OnFirstRun() override;
    void Trigger(bool value) override;

private:
    bool IsAffordable() const;
    void OnClick();

    ENGINE_TYPE(ToggleScriptEquip, ToggleScript,
                (equip, actionWhenNotAffordable, source, btn, equipedBinds, consume, boosterName))
};

}  // namespace Orvik
