/*
 * Runs a subclass's `ToggleAnim` for an accepted push and hands progress to the displays.
 */
#include "animation/properties/base_rx_toggle_anim.h"

#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(BaseRxToggleAnim);
ENGINE_REGISTER_METHODS(BaseRxToggleAnim, ResetAnim);

void BaseRxToggleAnim::Trigger(bool value) {
    if (std::exchange(isTweening_, true)) return;
    run_ = StartWorldRoutine(ToggleAnim(value));
}

void BaseRxToggleAnim::ResetAnim() {
    // Lowered by hand, because a disposed routine never reaches its own `SetIsTweening(false)` and
    // later pushes would be ignored.
    isTweening_ = false;
    run_.Dispose();
    UpdateValue(false, 0);
}

void BaseRxToggleAnim::UpdateValue(bool reversed, float progress) {
    ForEachPresent(progressScripts, [&](ProgressScript& display) { display.TriggerToggle(progress, reversed); });
}

}  // namespace Orvik
