/*
 * Passes a toggle value on to other systems: as a game action on the bus, as the start of action
 * scripts, or as integers sent to index bindings. Two of the scripts can be told whether false
 * counts; the action scripts react to true only.
 */
#include "binding/toggles/relay_toggles.h"

#include "binding/actions/action_interfaces.h"
#include "binding/core/index_binding_script.h"
#include "core/events/subject_controller.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptGameAction, ToggleScriptTriggerActionScript, IndexScriptTrigger,
                ToggleScriptTriggerIndexScript);

void ToggleScriptGameAction::Trigger(bool value) {
    if (!value && !offAction) return;
    SubjectController::ProductGameActionEvent().Publish(
        ProductAction::FromProduct(value ? gameActionOn : gameActionOff));
}

void ToggleScriptTriggerActionScript::LoadComponent() {
    scripts = GetComponents<Component>();
    std::erase_if(scripts, [](const Ref<Component>& script) { return !script.As<IActionScript>(); });
}

void ToggleScriptTriggerActionScript::Trigger(bool value) {
    if (!value) return;
    ForEachPresent(scripts, [](Component& script) {
        // Tests the type again, because `scripts` is public and may hold components that
        // LoadComponent did not filter.
        if (auto* action = dynamic_cast<IActionScript*>(&script)) action->StartAction();
    });
}

void ToggleScriptTriggerIndexScript::Trigger(bool value) {
    if (!value && triggerTrueOnly) return;
    // The entries run in list order, each with its own number, and those without a script are
    // skipped.
    for (const IndexScriptTrigger& trigger : value ? onTriggers : offTriggers) {
        if (IsPresent(trigger.script)) trigger.script->OnChanged(trigger.value);
    }
}

}  // namespace Orvik
