/*
 * Declares two kinds of on/off button that differ in who holds the state. `PlayerDataToggleButton`
 * reads and writes a player setting through `Property`, while `ToggleButton` stores no state and
 * is told by its owner what to show.
 */
#pragma once

#include "binding/buttons/base_button.h"
#include "binding/core/toggle_script.h"

namespace Engine {
class Button;
}

namespace Orvik {

class BindingToStringTextChange;

/// Shows one of the player's settings, and flips it on a tap.
class PlayerDataToggleButton : public BaseButton {
public:
    ENGINE_NESTED_ENUM(PlayerToggleEnum, Music, Sound, Vibration);

    PlayerToggleEnum playerToggle = PlayerToggleEnum::Music;
    Toggles toggles;
    // Active while the setting is on; the nodes in `off` are active the rest of the time.
    std::vector<Ref<Node>> on;
    std::vector<Ref<Node>> off;

    Reactive<int>& Property() const;
    std::string GetName() const override { return "toggle_" + ToLower(EnumName(playerToggle)); }

protected:
    void OnKernelLoaded() override;

private:
    void Display(bool isOn) const;

    ENGINE_TYPE(PlayerDataToggleButton, BaseButton, (playerToggle, toggles, on, off))
};

/// A button whose state and caption its owner sets.
class ToggleButton : public BaseButton {
public:
    // Written as `Engine::Button` because the method `Button` hides the type's short name inside
    // this class.
    Ref<Engine::Button> button;
    Ref<BindingToStringTextChange> bindText;
    Toggles setToggle;

    Ref<Engine::Button> Button() const { return button; }
    // Only pushes the value on, so an owner that needs the state later has to remember it.
    void Toggle(bool value) { OrvikExtensions::OnChanged(setToggle, value); }
    void SetName(const std::string& text);

    ENGINE_TYPE(ToggleButton, BaseButton, (button, bindText, setToggle))
};

}  // namespace Orvik
