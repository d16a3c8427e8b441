/*
 * Answers yes-or-no conditions about the player or the current screen. On enable, the base asks
 * the subclass's `IsValid` once and drives the toggles, the `whenOn` nodes and, inverted, the
 * `whenOff` nodes from that one answer. Nothing here watches for later changes.
 */
#include "binding/values/valid_scripts.h"

#include "core/saves/reactive_player_data.h"
#include "foundation/scene/hierarchy.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ValidScriptBase, ValidScriptCountDownInRange, ValidScriptUnlimitedLife, ValidScriptCurrentScreen);

void ValidScriptBase::OnEnable() {
    const bool valid = IsValid();
    OrvikExtensions::OnChanged(togglesOnEnable, valid);
    OrvikExtensions::SetActive(whenOn, valid);
    OrvikExtensions::SetActive(whenOff, !valid);
}

bool ValidScriptCountDownInRange::IsValid() const { return PlayerData().IsInRange(customTimeTickKey); }

bool ValidScriptUnlimitedLife::IsValid() const {
    return ValidScriptCountDownInRange::IsValid() || PlayerData().energy.Value() > 0;
}

bool ValidScriptCurrentScreen::IsValid() const {
    const Ref<BaseScreen> screen = ScreenRoot().CurrentScreen();
    // With no current screen the answer is false.
    return screen && ToLower(screen->GetNode().name) == ToLower(screenName);
}

}  // namespace Orvik
