#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"

/// What pushes a value of its own into bindings.

namespace Orvik {

struct ToggleAction {
    Ref<ToggleScript> script;
    bool value = false;

    void Invoke() const;

    ENGINE_RECORD(ToggleAction, (script, value))
};

struct IndexAction {
    Ref<IndexBindingScriptBase> script;
    int value = 0;

    void Invoke() const;

    ENGINE_RECORD(IndexAction, (script, value))
};

/// Pushes a random position in `values`, not the entry there.
class RandomIndexInvoker : public BaseFrameworkView {
public:
    bool onEnable = false;
    std::vector<int> values;
    IndexBindings targets;

    void InvokeRandom();

protected:
    void OnEnable() override;

    ENGINE_TYPE(RandomIndexInvoker, BaseFrameworkView, (onEnable, values, targets))
};

class TriggerToggleOnStart : public Component {
public:
    bool onStart = false;
    bool reverse = false;
    Toggles toggles;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(TriggerToggleOnStart, Component, (onStart, reverse, toggles))
};

/// On during chosen steps of the tutorial, which tells it of each step.
class ActiveOnTutStep : public BaseFrameworkView {
public:
    /// It is on when any of these three matches: the step's number, its kind of action, a bit of its mask.
    std::vector<int> activeOnIndex;
    std::vector<int> activeOnAction;
    int tutEnables = 0;
    Toggles toggles;
    std::vector<Ref<IndexBindingScript>> indexToggles;
    bool activeThis = false;
    bool reverse = false;

    /// (-1, -1, 0) when the tutorial is over.
    void SetActive(int stepIndex, int stepType, int enables);

    ENGINE_TYPE(ActiveOnTutStep, BaseFrameworkView,
                (activeOnIndex, activeOnAction, tutEnables, toggles, indexToggles, activeThis, reverse))
};

}  // namespace Orvik
