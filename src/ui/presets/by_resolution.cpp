/*
 * Supplies the steps shared by views that adapt to the aspect: applying on enable, finding the
 * camera to measure, and passing an operation on to further views. What applying or recording
 * means is left to the subclasses.
 */
#include "ui/presets/by_resolution.h"

#include "foundation/collections/present_entries.h"
#include "foundation/scene/cycle_guard.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PresetSettingView, ByResolution);
ENGINE_REGISTER_METHODS(PresetSettingView, StartAction, ApplyPreset, AddPresetTo, AddPreset);
ENGINE_REGISTER_METHODS(ByResolution, Apply, AddCurrent, AddCurrentOther);

void PresetSettingView::ApplySetting(int current, int index) {
    currentPresetIndex = current;
    currentIndex = index;
    // Both numbers are stored first, so an override of `ApplyPreset` can read them.
    ApplyPreset(index);
}

Ref<Camera> ByResolution::Cam() const { return sourceCamera ? sourceCamera : ScreenRoot().playerCam; }

void ByResolution::AddCurrentOther() {
    AddCurrent();
    AddCurrentToOthers();
}

void ByResolution::OnEnable() {
    if (applyOnEnable) Apply();
}

// Views in `others` may name each other, and each passes the call on in turn. `depth_` lets the
// guard follow such nesting.
void ByResolution::ForEachOther(void (ByResolution::*operation)()) {
    const CycleGuard guard(depth_);
    ForEachPresent(others, operation);
}

}  // namespace Orvik
