/*
 * Fits nodes to the device's screen. A cut-out is inferred from the safe area, and a notch toggle
 * then applies its recorded shape whatever value was pushed; a wide screen gets an aspect fitter
 * and a smaller or larger scale.
 */
#include "ui/layout/device_adapters.h"

#include "engine/device/screen.h"
#include "engine/ui/layout/fitters.h"
#include "foundation/scene/hierarchy.h"
#include "ui/presets/nearest_aspect.h"

namespace Orvik {

ENGINE_REGISTER(NotchFixer, WideScreenAdjuster, DisableWhenIos, IOSNotchToggle, WhenIosNotch, RectTransformSizeWhenIos);
ENGINE_REGISTER_METHODS(NotchFixer, ApplyWhenHaveNotch, ApplyWhenNotHaveNotch);
ENGINE_REGISTER_METHODS(WideScreenAdjuster, FitParent);

bool HasScreenCutOut() {
    const Vec2 safe = Screen::SafeArea().size;
    const Vec2 screen(Screen::Size());
    return safe.y < screen.y || safe.x < screen.x;
}

void NotchFixer::Trigger(bool /*value*/) {
    if (HasScreenCutOut()) ApplyWhenHaveNotch();
}

void WideScreenAdjuster::FitParent() { OrvikExtensions::SetExpand(GetNode()); }

void WideScreenAdjuster::OnCreate() {
    const float aspect = AspectChoice::MainAspect();
    // With the defaults, an aspect of 0.75 passes 0.65, so the node keeps 0.5625 and is scaled by
    // 0.75.
    if (aspect <= Ratio) return;
    const Ref<AspectFitter> fitter = GetNode().AddComponent<AspectFitter>();
    fitter->aspectMode = AspectMode::WidthControlsHeight;
    fitter->aspectRatio = Default;
    GetNode().SetLocalScale({aspect, aspect, 0});
}

}  // namespace Orvik
