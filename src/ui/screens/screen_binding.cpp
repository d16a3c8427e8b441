/*
 * Switches scene objects along with the screen they are bound to. The controller subscribes to the
 * shown and closed events, and each event runs through the bindings in list order. Several
 * bindings may match one screen, and each of them is applied.
 */
#include "ui/screens/screen_binding.h"

#include "binding/core/toggle_script.h"
#include "core/events/subject_controller.h"
#include "ui/screens/base_screen.h"

namespace Orvik {

ENGINE_REGISTER(ScreenBinding, ScreenBindingController);

bool ScreenBinding::AppliesTo(const Ref<BaseScreen>& other) const {
    // A set `screen` decides alone and the name is ignored. With neither set nothing matches,
    // because `ScreenName` falls back to the class name.
    return screen ? screen == other : ToLower(screenName) == ToLower(other->ScreenName());
}

void ScreenBinding::Apply(bool shown) {
    OrvikExtensions::OnChanged(toggles, shown);
    ForEachPresent(onActives, [shown](Node& node) { node.SetActive(shown); });
    ForEachPresent(offActives, [shown](Node& node) { node.SetActive(!shown); });
    shown ? activator.OnActivate() : activator.OnDeactivate();
}

void ScreenBindingController::Register() {
    Follow(SubjectController::ScreenShowed(), true);
    Follow(SubjectController::ScreenClosed(), false);
}

void ScreenBindingController::Follow(const Observable<Ref<BaseScreen>>& screens, bool shown) {
    const auto apply = [this, shown](const Ref<BaseScreen>& screen) {
        for (ScreenBinding& binding : screenBindings) {
            if (binding.AppliesTo(screen)) binding.Apply(shown);
        }
    };
    screens.Subscribe(apply).AddTo(*this);
}

}  // namespace Orvik
