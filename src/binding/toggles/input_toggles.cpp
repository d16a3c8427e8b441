/*
 * Applies a bool to what catches taps and to how a button looks. The raycast toggles switch
 * groups, images or raycasters, while the interactable one locks its button and then changes
 * material, sprite and colour in turn. The `LoadComponent` methods fill in the references that
 * `Trigger` later uses.
 */
#include "binding/toggles/input_toggles.h"

#include "binding/core/targets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(ToggleBlockRaycast, ToggleScriptTurnRayCast, ToggleSwapRaycaster, ToggleScriptRaycaster,
                ImageColorChange, ToggleScriptInteractable);

namespace {

void SetRaycastTargets(const std::vector<Ref<Image>>& images, bool value) {
    ForEachPresent(images, [value](Image& image) { image.raycastTarget = value; });
}

}  // namespace

void ToggleBlockRaycast::LoadComponent() { canvasGroup = GetComponent<CanvasGroup>(); }

void ToggleBlockRaycast::Trigger(bool value) {
    if (IsPresent(canvasGroup)) canvasGroup->blocksRaycasts = value;
    SetRaycastTargets(images, value);
}

void ToggleScriptTurnRayCast::LoadComponent() { canvasGroup = GetComponent<CanvasGroup>(); }

void ToggleScriptTurnRayCast::Trigger(bool value) {
    if (canvasGroup) canvasGroup->blocksRaycasts = value;
    SetRaycastTargets(imgs, value);
}

void ToggleSwapRaycaster::Trigger(bool value) {
    // The lists get opposite values. A raycaster in both ends up with the inverse, as `off` is
    // applied last.
    SetTargetsEnabled(value, on);
    SetTargetsEnabled(!value, off);
}

void ToggleScriptRaycaster::LoadComponent() { graphicRaycaster = GetComponent<GraphicRaycaster>(); }

void ToggleScriptRaycaster::Trigger(bool value) {
    if (IsPresent(graphicRaycaster)) graphicRaycaster->SetEnabled(value);
}

void ImageColorChange::Toggle(bool value) const { SetTargetsColor(value ? colorOn : colorOff, targets, targets2); }

void ToggleScriptInteractable::LoadComponent() {
    button = GetComponent<Button>();
    // This resets the two colours to their defaults as well as the lists, so custom colours must
    // be set after loading. The separate `targets` list is left alone.
    colorChange = {};
    colorChange.targets = GetComponentsInChildren<Image>();
    colorChange.targets2 = GetComponentsInChildren<Label>();
}

void ToggleScriptInteractable::Trigger(bool value) {
    if (IsPresent(button)) button->interactable = value;
    // Turning on passes a null material to take the gray one off. Without a gray material the
    // images keep whatever they have.
    if (grayMaterial) SetTargetsMaterial(value ? nullptr : grayMaterial, targets);
    // Both sprites are required, since with one alone the other state would have no picture to
    // show.
    if (onSprite && offSprite) SetTargetsSprite(value ? onSprite : offSprite, targets);
    colorChange.Toggle(value);
}

}  // namespace Orvik
