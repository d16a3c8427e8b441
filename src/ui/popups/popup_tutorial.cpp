/*
 * Shows a hint for a key unless the stored list already has that key, and runs the caller's action
 * once a button dismisses it.
 */
#include "ui/popups/popup_tutorial.h"

#include "binding/core/index_binding_script.h"
#include "core/preferences/player_prefs.h"
#include "engine/ui/controls/button.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PopupTutorial);

void PopupTutorial::Register() {
    BasePopup::Register();
    ForEachPresent(buttons, [this](Button& button) { button.Clicked.Subscribe([this] { Dismiss(); }).AddTo(*this); });
}

// The action is taken out first and run last, so it can call `CheckTut` for a next hint without
// its new action being wiped. A second click finds none to run.
void PopupTutorial::Dismiss() {
    const Action action = std::exchange(action_, nullptr);
    Close();
    if (action) action();
}

bool PopupTutorial::CheckTut(int key, Action action) {
    PlayerPrefListInt shown("popup_tutorial_key");
    // For a known key the new action is neither stored nor run.
    if (shown.Contains(key)) return false;

    action_ = std::move(action);
    OrvikExtensions::OnChanged(keyBinds, key);
    ScreenRoot().popupManager->ShowPopupNext(this, WhenPopupClose::Close, CustomParameter());
    // A hint that was refused gets another chance.
    if (!IsShowing()) return false;
    shown.Add(key);
    return true;
}

}  // namespace Orvik
