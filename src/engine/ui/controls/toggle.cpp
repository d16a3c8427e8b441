/*
 * Holds the state of a switch and, when it goes on in a group, switches the others off before it
 * announces itself.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine {

ENGINE_REGISTER(ToggleGroup, Toggle);
ENGINE_REGISTER_METHODS(Toggle, SetIsOn);

void Toggle::SetIsOn(bool on) {
    // Stored before the others are switched off, so their listeners already find this one on.
    if (std::exchange(isOn_, on) == on) return;
    if (on && group) {
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
            if (other.Get() != this && other->group == group) other->SetIsOn(false);
        }
    }
    ShowState();
    onValueChanged.Invoke(on);
    ValueChanged.Publish(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn_ && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace Engine
