/*
 * Each Trigger picks one of two configured looks by its value and writes it to the targets: a
 * colour, a sprite or a material. LoadComponent looks those targets up beforehand, and LoadOn and
 * LoadOff capture the sprite now showing as one of the two choices.
 */
#include "binding/toggles/look_toggles.h"

#include "binding/core/targets.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptColorChange, ToggleScriptSpriteChange, ToggleScriptChangeMaterial,
                MaterialPropertySetterToggleScript);
ENGINE_REGISTER_METHODS(MaterialPropertySetterToggleScript, SetMaterial100);

void ToggleScriptColorChange::LoadComponent() {
    target = GetComponent<Image>();
    target2 = GetComponent<Label>();
}

void ToggleScriptColorChange::Trigger(bool value) {
    SetTargetsColor(value ? whenOn : whenOff, target, target2, target3, othersImages, otherTexts);
    // Without `turnRaycast` the image keeps the flag it had.
    if (turnRaycast && target) target->raycastTarget = value;
}

void ToggleScriptSpriteChange::LoadComponent() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    img = GetComponent<Image>();
}

void ToggleScriptSpriteChange::LoadOn() { on = img->sprite; }

void ToggleScriptSpriteChange::LoadOff() { off = img->sprite; }

void ToggleScriptSpriteChange::Trigger(bool value) { SetTargetsSprite(value ? on : off, spriteRenderer, img); }

void ToggleScriptChangeMaterial::LoadComponent() { meshRenderer = GetComponent<MeshRenderer>(); }

void ToggleScriptChangeMaterial::Trigger(bool value) {
    if (IsPresent(meshRenderer)) meshRenderer->material = value ? onMaterial : offMaterial;
}

void MaterialPropertySetterToggleScript::SetMaterial100(int hundredths) {
    if (!IsPresent(spriteRenderer)) return;
    // The cast comes before the division to keep the fraction: 50 gives 0.5, where dividing
    // integers would give 0.
    spriteRenderer->OwnMaterial().SetFloat(nameOfP, static_cast<float>(hundredths) / 100);
}

void MaterialPropertySetterToggleScript::LoadComponent() { spriteRenderer = GetComponent<SpriteRenderer>(); }

void MaterialPropertySetterToggleScript::Trigger(bool value) {
    SetTargetsMaterial(value ? defaultMaterial : grayMaterial, spriteRenderer, otherRenderers);
    // Follows the material swap, so that the number is written to the material just assigned and
    // not to the one being replaced.
    SetMaterial100(value ? onValue : offValue);
}

}  // namespace Orvik
