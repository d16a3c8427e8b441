/*
 * Uses the value as an index into a table of colours or materials and gives the entry to the
 * targets that are set. The types differ in what they do beyond the table: colours clamp, particle
 * bindings wrap unless `clampMode` is on, and material bindings paint nothing. Only the material
 * bindings call the base method.
 */
#include "binding/indexes/paint_bindings.h"

#include "binding/core/targets.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingColorChange, IndexBindingParticleChange, IndexBindingParticleColorChange,
                IndexBindingParticleMaterialChange, IndexBindingMaterialChange, IndexBindingMeshMaterialChange);

void IndexBindingColorChange::OnValueChanged(int computedValue) {
    // An empty table would give the clamp an upper bound of -1.
    if (colors.empty()) return;
    // With three colours, -1 takes the first and 7 the last.
    const Color color = colors[Clamp(computedValue, 0, Count(colors) - 1)];
    SetTargetsColor(color, spriteRenderer, target2, tmpText);
    ForEachTarget([color](ParticleSystem& particles) { particles.startColor = color; }, targetParticles);
}

void IndexBindingColorChange::LoadComponent() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    target2 = GetComponent<Image>();
    tmpText = GetComponent<Label>();
    targetParticles = GetComponents<ParticleSystem>();
}

void IndexBindingParticleChange::LoadComponent() { particleSystem = GetComponent<ParticleSystem>(); }

void IndexBindingParticleColorChange::OnValueChanged(int computedValue) {
    // An entry also means that the particle system is there, as `EntryOf` checks both.
    if (const Color* color = EntryOf(colors, computedValue)) particleSystem->startColor = *color;
}

void IndexBindingParticleMaterialChange::OnValueChanged(int computedValue) {
    // With three materials, 4 takes entry 1, but in `clampMode` it is not wrapped and changes
    // nothing.
    if (const auto* material = EntryOf(materials, computedValue)) particleSystem->material = *material;
}

void IndexBindingMaterialChange::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // The base call has already run, so a value beyond the table still reaches the links.
    if (!HasIndex(materials, computedValue)) return;

    const auto paint = [&](Renderer& renderer) {
        renderer.material = materials[computedValue];
        for (const int slot : otherIndex) renderer.SetMaterialSlot(slot, materials[computedValue]);
    };
    ForEachTarget(paint, meshRenderer, ps, skinnedMeshRenderer);
}

void IndexBindingMaterialChange::LoadComponent() {
    meshRenderer = GetComponent<MeshRenderer>();
    ps = GetComponent<ParticleSystem>();
}

IndexBindings IndexBindingMaterialChange::Siblings() {
    IndexBindings siblings = GetComponents<IndexBindingScriptBase>();
    // As one of its own links, the binding would push each value back to itself.
    std::erase(siblings, Ref<IndexBindingScriptBase>(this));
    return siblings;
}

void IndexBindingMeshMaterialChange::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (!HasIndex(materials, computedValue)) return Log::Error(fmt::format("out range{}", computedValue));
    SetTargetsMaterial(materials[computedValue], meshRenderer, meshRenderer2);
}

// Fills the second target only, so the first stays as it was set.
void IndexBindingMeshMaterialChange::LoadComponent() { meshRenderer2 = GetComponent<MeshRenderer>(); }

}  // namespace Orvik
