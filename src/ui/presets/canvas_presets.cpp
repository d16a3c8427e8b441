/*
 * Moves an anchored node, or sets how a canvas scaler weighs width against height, by the aspect.
 * Both normally take the nearest entry, while `SetPos` goes through the entries in order and tests
 * the comparison that each one carries. The scaler can come from its own field, from its node or
 * from the screen host.
 */
#include "ui/presets/canvas_presets.h"

#include "engine/ui/canvas.h"
#include "foundation/text/bool_text.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PositionByResolutionCondition, AnchorPositionByResolution, CanvasScalerSetting,
                CanvasScalerByResolution);
ENGINE_REGISTER_METHODS(AnchorPositionByResolution, SetPos);

namespace {

constexpr float kSettleSeconds = 0.1f;

// The screen's aspect is the left operand: an entry of 0.5 with `Greater` holds at 0.5625 but not
// at 0.5.
bool HoldsAt(const PositionByResolutionCondition& entry, float aspect) {
    switch (entry.condition) {
        case MyEnumCondition::Greater: return aspect > entry.aspect;
        case MyEnumCondition::GreaterOrEqual: return aspect >= entry.aspect;
        // Exact equality of floats, so an entry typed as 1.7778 does not hold on a 16:9 screen.
        case MyEnumCondition::Equal: return aspect == entry.aspect;
        case MyEnumCondition::LessOrEqual: Log::Info(BoolText(aspect <= entry.aspect)); return aspect <= entry.aspect;
        case MyEnumCondition::Less: return aspect < entry.aspect;
        default: return false;
    }
}

}  // namespace

void AnchorPositionByResolution::Apply(const PositionByResolutionCondition& entry) {
    GetNode().SetAnchoredPosition(Vec2(entry.anchoredPosition));
}

void AnchorPositionByResolution::AddCurrent() { EntryToRecord().anchoredPosition = {GetNode().AnchoredPosition(), 0}; }

void AnchorPositionByResolution::SetPos() {
    const float aspect = AspectChoice::MainAspect();
    for (const PositionByResolutionCondition& entry : conditions) {
        // Order matters. At 0.8, `Greater` 0.5 placed before `Greater` 0.7 wins, and the second is
        // never reached. If none holds, the node stays where it is.
        if (HoldsAt(entry, aspect)) return Apply(entry);
    }
}

void CanvasScalerByResolution::OnCreated() {
    if (!applyOnAwake) return;
    // Must come before `Apply`, which would otherwise fill the empty field with the screen host's
    // scaler.
    if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
    if (!conditions.empty()) Apply();
}

void CanvasScalerByResolution::Apply() {
    if (const SettingByResolution* nearest = NearestCondition()) {
        Apply(*nearest);
        ApplyOthers();
    }
    // Scheduled even when there is no entry to apply.
    After(kSettleSeconds, [this] { OrvikExtensions::OnChanged(copyPos, true); });
}

void CanvasScalerByResolution::Apply(const SettingByResolution& entry) {
    if (!canvasScaler) canvasScaler = ScreenRoot().canvasScaler;
    if (IsPresent(canvasScaler)) canvasScaler->matchWidthOrHeight = entry.match;
}

void CanvasScalerByResolution::ApplyInject(const Ref<CanvasScaler>& scaler) {
    const SettingByResolution* nearest = NearestCondition();
    if (nearest && IsPresent(scaler)) scaler->matchWidthOrHeight = nearest->match;
}

void CanvasScalerByResolution::AddCurrent() {
    AddCurrentToOthers();
    // Does not look for a scaler itself, so nothing is recorded here until the field is set or an
    // `Apply` has filled it.
    if (IsPresent(canvasScaler)) EntryToRecord().match = canvasScaler->matchWidthOrHeight;
}

}  // namespace Orvik
