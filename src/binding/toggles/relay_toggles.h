#pragma once

#include "binding/core/toggle_script.h"
#include "economy/products/product.h"

namespace Orvik {

class IndexBindingScriptBase;

/// Posts a game action on the bus.
class ToggleScriptGameAction : public ToggleScript {
public:
    Product gameActionOn;
    Product gameActionOff;
    /// Otherwise false posts nothing.
    bool offAction = false;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptGameAction, ToggleScript, (gameActionOn, gameActionOff, offAction))
};

/// True starts those of the components that are action scripts.
class ToggleScriptTriggerActionScript : public ToggleScript {
public:
    std::vector<Ref<Component>> scripts;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptTriggerActionScript, ToggleScript, (scripts))
};

struct IndexScriptTrigger {
    Ref<IndexBindingScriptBase> script;
    int value = 0;

    ENGINE_RECORD(IndexScriptTrigger, (script, value))
};

/// Pushes fixed values into integer bindings.
class ToggleScriptTriggerIndexScript : public ToggleScript {
public:
    bool triggerTrueOnly = false;
    std::vector<IndexScriptTrigger> onTriggers;
    std::vector<IndexScriptTrigger> offTriggers;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptTriggerIndexScript, ToggleScript, (triggerTrueOnly, onTriggers, offTriggers))
};

}  // namespace Orvik
