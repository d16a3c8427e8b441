#pragma once

#include "binding/core/toggle_script.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Orvik {

/// Keeps a button together with its caption.
class ButtonWithText : public Component {
public:
    Ref<Label> text;
    Ref<Button> button;
    Toggles interactableBindings;

    ENGINE_TYPE(ButtonWithText, Component, (text, button, interactableBindings))
};

}  // namespace Orvik
