/*
 * Binds a button to a stored player setting in both directions: a tap writes the property, and the
 * property's subscription drives the display. `ToggleButton` has no such link and only passes on
 * what its owner gives it.
 */
#include "binding/buttons/toggle_buttons.h"

#include "binding/kinds/string_text_binding.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/hierarchy.h"

namespace Orvik {

ENGINE_REGISTER(PlayerDataToggleButton, ToggleButton);

// Returns the player's own property and not a copy, so setting it changes the player data. A value
// outside the enum throws instead of touching some other setting.
Reactive<int>& PlayerDataToggleButton::Property() const {
    switch (playerToggle) {
        case PlayerToggleEnum::Music: return PlayerData().isMusicEnable;
        case PlayerToggleEnum::Sound: return PlayerData().isSoundEnable;
        case PlayerToggleEnum::Vibration: return PlayerData().isVibrationEnable;
    }
    throw std::out_of_range("playerToggle");
}

void PlayerDataToggleButton::OnKernelLoaded() {
    // Any positive value counts as on: 1 or 2 becomes 0, while 0 becomes 1.
    const auto flip = [this] { Property().Set(Property().Value() > 0 ? 0 : 1); };
    if (const Ref<Button> button = GetComponent<Button>()) button->Clicked.Subscribe(flip).AddTo(*this);
    // The display follows the property and not the tap, so changes made elsewhere show as well.
    Property().Subscribe([this](int value) { Display(value > 0); }).AddTo(*this);
}

void PlayerDataToggleButton::Display(bool isOn) const {
    OrvikExtensions::SetActive(on, isOn);
    OrvikExtensions::SetActive(off, !isOn);
    OrvikExtensions::OnChanged(toggles, isOn);
}

void ToggleButton::SetName(const std::string& text) {
    if (bindText) bindText->OnChanged(text);
}

}  // namespace Orvik
