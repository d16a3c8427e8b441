/*
 * Places or sizes nodes in one step from the value. Each binding calls the base method first, then
 * looks up or computes a layout and writes it to its node. A value without an entry usually leaves
 * the node alone, though one binding falls back on a default position and another hides its node.
 * The recording methods go the other way and store a node's present layout under an index.
 */
#include "binding/indexes/placement_bindings.h"

#include "binding/core/table_entries.h"
#include "engine/render/camera.h"
#include "ui/presets/by_resolution.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingScriptAnchorPos, IndexBindingRectTransformPositions, IndexBindingPosition,
                IndexBindingSetPosFromUI, IndexBindingDistribute, IndexBindingSizeDelta, IndexBindingRectChange,
                IndexBindingCameraSizeRemap, IndexBindingPreset);

void IndexBindingScriptAnchorPos::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const Vec2* position = TableEntry(*this, onAnchorPos, computedValue);
    if (position && IsPresent(rectTransform)) rectTransform->SetAnchoredPosition(*position);
}

void IndexBindingScriptAnchorPos::LogCustomInt(int index) {
    // Reads the node directly, so `rectTransform` must be set before recording.
    RecordEntry(onAnchorPos, index, rectTransform->AnchoredPosition());
}

void IndexBindingRectTransformPositions::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const Vec2* position = TableEntry(*this, anchorPositions, computedValue);
    if (position && IsPresent(target)) target->SetAnchoredPosition(*position);
}

void IndexBindingRectTransformPositions::LoadIndex(int index) {
    RecordEntry(anchorPositions, index, target->AnchoredPosition());
}

void IndexBindingPosition::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (!IsPresent(target)) return;
    // A missing entry is an expected case here, and puts the target back at its default.
    target->SetLocalPosition(HasIndex(positions, computedValue) ? positions[computedValue] : positionDefault);
}

void IndexBindingSetPosFromUI::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // A null entry counts as none, so it hides the node too.
    const Ref<Node> target = HasIndex(targets, computedValue) ? targets[computedValue] : nullptr;
    GetNode().SetActive(static_cast<bool>(target));
    // Not the local position, since the target may have another parent.
    if (target) GetNode().SetPosition(target->Position() + adjust);
}

void IndexBindingDistribute::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const ListVector3* setting = TableEntry(*this, settings, computedValue);
    if (!setting) return;
    // The setting decides how many nodes move: three positions for five targets leave the last two
    // where they are.
    for (int i = 0; i < Count(setting->vecs); ++i) {
        const Ref<Node>* target = TableEntry(*this, targets, i);
        // A null target is passed over without shifting the rest, since position i belongs to
        // target i.
        if (target && IsPresent(*target)) (*target)->SetLocalPosition(setting->vecs[i]);
    }
}

void IndexBindingSizeDelta::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (const Vec2* size = TableEntry(*this, sizes, computedValue)) GetNode().SetSizeDelta(*size);
}

void IndexBindingSizeDelta::LogCustomInt(int index) { RecordEntry(sizes, index, GetNode().SizeDelta()); }

void IndexBindingRectChange::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const RectCopy* shape = TableEntry(*this, rectCopies, computedValue);
    if (shape && IsPresent(rectTransform)) shape->Apply(rectTransform);
}

void IndexBindingRectChange::Copy(int index) { RecordEntry(rectCopies, index, RectCopy::Copy(rectTransform)); }

void IndexBindingCameraSizeRemap::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const Vec2 range(remap);
    // With `remap` 0 to 10 and `remapValue` 5 to 9, a value of 5 gives a share of 0.5 and a camera
    // size of 7.
    const float share = InverseLerp(range.x, range.y, static_cast<float>(computedValue));
    if (IsPresent(cam)) cam->orthographicSize = Lerp(remapValue.x, remapValue.y, share);
}

void IndexBindingPreset::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // The offset is added before the limit, so with an `addValue` of -1 both 0 and 1 give preset
    // 0, and 3 gives preset 2.
    const int preset = std::max(0, computedValue + addValue);
    ForEachPresent(presetSettingViews, [preset](PresetSettingView& view) { view.ApplyPreset(preset); });
}

}  // namespace Orvik
