/*
 * Each action here forwards something when started: an active state, a scene event, an index, a
 * session property or the state of a time window. Actions that can start other actions or event
 * calls hold a `CycleGuard` on their own `depth_`, because those calls may lead back to the same
 * action. The index action also keeps its last index in `current`, which later relative steps
 * build on.
 */
#include "binding/actions/kinds/relay_actions.h"

#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "foundation/scene/cycle_guard.h"
#include "foundation/scene/hierarchy.h"

namespace Orvik {

ENGINE_REGISTER(ActionScriptSetActive, ActionScriptPellarEvent, ActionScriptSetIndexActionScript,
                ActionScriptInvokeIndexBindingScript, ActionScriptSessionUpdateIndexScript, ActionScriptCheckTimeTick);
ENGINE_REGISTER_METHODS(ActionScriptInvokeIndexBindingScript, OnChangedAdd);

void ActionScriptSetActive::DoAction() {
    BaseActionScript::DoAction();
    OrvikExtensions::SetActive(targets, active);
    activator.OnActivate();
}

void ActionScriptPellarEvent::DoAction() {
    const CycleGuard guard(depth_);
    pellarEvent.Invoke();
}

void ActionScriptSetIndexActionScript::DoAction() {
    const CycleGuard guard(depth_);
    BaseActionScriptInput::DoAction();
    BaseActionScriptListExtensions::StartAction(setIndexes, Value());
}

void ActionScriptInvokeIndexBindingScript::StartAction(int index) {
    // Stored before the push, so a binding that reads `current` while it is notified sees the new
    // index. Nothing limits the range: `OnChangedAdd(-1)` at 0 starts with -1.
    current.Set(index);
    switch (type) {
        case InvokeIndexScriptType::OnChanged: return OrvikExtensions::OnChanged(scripts, index);
        case InvokeIndexScriptType::OnChanged2:
            return ForEachPresent(scripts, [index](IndexBindingScriptBase& script) { script.OnChanged2(index); });
    }
    // Reached only when `type` holds a number that is no member of the enumeration.
    throw std::out_of_range("type");
}

void ActionScriptInvokeIndexBindingScript::OnDisable() {
    if (!IsKernelLoaded() || !defaultOnStart.value2) return;
    // `current` goes back too, so the next relative step counts from the default and not from the
    // last index shown.
    current.Set(defaultOnStart.value);
    OrvikExtensions::OnChanged(scripts, defaultOnStart.value);
}

void ActionScriptSessionUpdateIndexScript::DoAction() {
    BaseActionScript::DoAction();
    const int index = SessionData().GetCustomProperty(value).Value();
    if (!type.value2) return OrvikExtensions::OnChanged(updates, index);

    // With `type` {3, true} and `value` 5, slot 3 supplies the kind and slot 5 the index.
    const int kind = SessionData().GetCustomProperty(type.value).Value();
    ForEachPresent(updates, [=](IndexBindingScript& binding) { binding.OnChangedTypeValue(kind, index); });
}

void ActionScriptCheckTimeTick::DoAction() {
    const CycleGuard guard(depth_);
    BaseActionScript::DoAction();
    // An unknown source throws, while a known one other than `PlayerData` returns below and leaves
    // the toggles as they are.
    if (source < SourceDataEnum::PlayerData || source > SourceDataEnum::RootView) throw std::out_of_range("source");
    if (source != SourceDataEnum::PlayerData) return;

    const bool open = PlayerData().IsInRange(timeTickKey);
    OrvikExtensions::OnChanged(toggles, open);
    if (open) BaseActionScriptListExtensions::StartAction(whenTrue);
}

}  // namespace Orvik
