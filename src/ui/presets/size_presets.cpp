/*
 * Sizes or scales a node by the entry whose aspect lies nearest the main camera's, and leaves the
 * node as it was when none qualifies.
 */
#include "ui/presets/size_presets.h"

namespace Orvik {

ENGINE_REGISTER(DeltaByResolutionCondition, DeltaSizeByResolution, ScaleAndAnchorByResolutionCondition,
                ScaleByResolution, ScaleAndAnchorByResolution);
ENGINE_REGISTER_METHODS(DeltaSizeByResolution, Apply, SetPos);
ENGINE_REGISTER_METHODS(ScaleByResolution, SetPos);

void DeltaSizeByResolution::SetPos() {
    if (const auto* nearest = NearestCondition(AspectChoice::kAnyDistance)) GetNode().SetSizeDelta(nearest->size);
}

bool ScaleByResolution::ApplyScale() {
    constexpr float kReach = 1;
    const auto* nearest = NearestCondition(kReach);
    if (nearest) GetNode().SetLocalScale(nearest->scale);
    return nearest != nullptr;
}

void ScaleAndAnchorByResolution::SetPos() {
    // `ApplyScale` stands first because the scale must be set even with `anchor` off.
    if (ApplyScale() && anchor) GetNode().SetAnchoredPosition(Vec2(0));
}

}  // namespace Orvik
