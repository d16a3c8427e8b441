/*
 * Turns a pointer click into the button's two notifications, provided that the control is
 * interactable.
 */
#include "engine/ui/controls/button.h"

namespace Engine {

ENGINE_REGISTER(Button);
ENGINE_REGISTER_METHODS(Button, Click);

void Button::Click() {
    onClick.Invoke();
    Clicked.Publish();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

}  // namespace Engine
