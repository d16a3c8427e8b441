/*
 * Poses a node from recorded entries, which come either through the base class or by index from
 * the list that `currentPresetIndex` selects. Capturing goes the other way and stores the node's
 * pose, with the camera's zoom, in that same list. A camera journey copies two presets, blends
 * them step by step and hands each blend to `PoseAndZoom`, which a jump also uses for its single
 * step.
 */
#include "ui/presets/transform_by_resolution.h"

#include "engine/ui/canvas.h"
#include "foundation/timing/deferred_calls.h"
#include "foundation/timing/value_routines.h"

namespace Orvik {

ENGINE_REGISTER(TransformByResolution);
ENGINE_REGISTER_METHODS(TransformByResolution, TestTweenCamera);

std::vector<TransformConfigData>* TransformByResolution::CurrentPresets() {
    return HasIndex(listPresets, currentPresetIndex) ? &listPresets[currentPresetIndex].list : nullptr;
}

void TransformByResolution::OnFirstRun() {
    if (IsOnCanvas()) Log::Error("use AnchorPositionByResolution instead");
    NearestByResolution::OnFirstRun();
}

void TransformByResolution::Apply() {
    NearestByResolution::Apply();
    const Vec2 position = GetNode().AnchoredPosition();
    if (IsOnCanvas()) Log::Error(fmt::format("({}, {})", position.x, position.y));
}

void TransformByResolution::Apply(const TransformConfigData& entry) {
    if (!disable) entry.Apply(GetNode(), pos, scale, rotate);
}

void TransformByResolution::ApplyPreset(int index) {
    NearestByResolution::ApplyPreset(index);
    const auto* presets = CurrentPresets();
    if (!presets) return;
    // A number past the end falls back to the last preset: with three presets, 7 becomes 2. An
    // empty list yields -1, which the check below turns away together with negative numbers.
    index = std::min(index, Count(*presets) - 1);
    if (index >= 0) (*presets)[index].Apply(GetNode(), pos, scale, rotate);
}

void TransformByResolution::AddPresetTo(int index) {
    auto* presets = CurrentPresets();
    // An index outside the list appends a new preset instead of replacing one.
    if (!presets || !HasIndex(*presets, index)) return AddPreset();
    (*presets)[index] = Capture();
}

void TransformByResolution::AddPreset() {
    if (auto* presets = CurrentPresets()) presets->push_back(Capture());
}

Completion TransformByResolution::TweenCamera(const IntIntFloat& tween) {
    const auto* presets = CurrentPresets();
    if (!presets || !HasIndex(*presets, tween.value) || !HasIndex(*presets, tween.value2)) return Completion::Done();

    // Both ends are copied because the journey outlasts this call, and `AddPreset` may meanwhile
    // reallocate the list that `presets` points to.
    const TransformConfigData from = (*presets)[tween.value];
    const TransformConfigData to = (*presets)[tween.value2];
    // A move of no length arrives at once, as a jump does.
    if (turnOffTween || !(tween.value3 > 0)) {
        PoseAndZoom(to);
        return OrvikExtensions::IoExecuteInNextFrame({});
    }
    return Completion::FromFrameRoutine([self = Ref(this), from, to, seconds = tween.value3] {
        return self ? self->Travel(from, to, seconds) : Routine();
    });
}

// The poses are taken by value so that they live in the coroutine's own frame. References to the
// caller's objects could dangle after the first suspension, and `step` reads these parameters
// until the end.
Routine TransformByResolution::Travel(TransformConfigData from, TransformConfigData to, float seconds) {
    const auto step = [&](float t) {
        PoseAndZoom({.position = Lerp(from.position, to.position, t),
                     .scale = Lerp(from.scale, to.scale, t),
                     .quaternion = BlendRotations(from.quaternion, to.quaternion, t),
                     .camSize = Lerp(from.camSize, to.camSize, t)});
    };
    co_await OrvikExtensions::IEDoValue(0, 1, seconds, step);
}

// The three flags limit what reaches the node, but not the zoom: with all of them off, a journey
// still changes the camera.
void TransformByResolution::PoseAndZoom(const TransformConfigData& pose) {
    pose.Apply(GetNode(), pos, scale, rotate);
    if (!sourceCamera) return;
    if (sourceCamera->orthographic) {
        sourceCamera->orthographicSize = pose.camSize;
    } else {
        // The field of view is cut to whole degrees, so 60.7 gives 60, while an orthographic size
        // keeps its fraction.
        sourceCamera->fieldOfView = std::trunc(pose.camSize);
    }
}

bool TransformByResolution::IsOnCanvas() const { return static_cast<bool>(Canvas::RootOf(GetNode())); }

// What `camSize` means depends on the camera's projection at this moment, and the entry does not
// record which it was. A preset therefore fits only a camera that has the same projection when the
// preset is applied.
TransformConfigData TransformByResolution::Capture() const {
    constexpr float kSizeWithoutCamera = 5;
    TransformConfigData capture{.aspect = Aspect(), .camSize = kSizeWithoutCamera};
    capture.Record(GetNode());
    if (sourceCamera)
        capture.camSize = sourceCamera->orthographic ? sourceCamera->orthographicSize : sourceCamera->fieldOfView;
    return capture;
}

}  // namespace Orvik
