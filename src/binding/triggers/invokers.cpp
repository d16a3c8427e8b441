/*
 * Pushes configured, random or tutorial-driven values into toggle and index bindings, either on an
 * explicit call or from a component's enable and first-run hooks.
 */
#include "binding/triggers/invokers.h"

#include "binding/core/listed_events.h"

namespace Orvik {

ENGINE_REGISTER(ToggleAction, IndexAction, RandomIndexInvoker, TriggerToggleOnStart, ActiveOnTutStep);
ENGINE_REGISTER_METHODS(RandomIndexInvoker, InvokeRandom);

void ToggleAction::Invoke() const {
    if (IsPresent(script)) script->OnChanged(value);
}

void IndexAction::Invoke() const {
    if (IsPresent(script)) script->OnChanged(value);
}

void RandomIndexInvoker::OnEnable() {
    if (onEnable) InvokeRandom();
}

void RandomIndexInvoker::InvokeRandom() {
    // An empty list has no position to choose, so nothing is pushed.
    if (!values.empty()) OrvikExtensions::OnChanged(targets, Random::Range(0, Count(values)));
}

void TriggerToggleOnStart::OnFirstRun() {
    if (onStart) OrvikExtensions::OnChanged(toggles, !reverse);
}

void ActiveOnTutStep::SetActive(int stepIndex, int stepType, int enables) {
    // One match is enough. For the closing call (-1, -1, 0) the mask cannot match, so unless -1 is
    // listed the result equals `reverse`.
    const bool matches =
        IsListed(stepIndex, activeOnIndex) || IsListed(stepType, activeOnAction) || (tutEnables & enables) != 0;
    const bool on = matches != reverse;
    OrvikExtensions::OnChangedBoolean(indexToggles, on);
    OrvikExtensions::OnChanged(toggles, on);
    if (activeThis) GetNode().SetActive(on);
}

}  // namespace Orvik
