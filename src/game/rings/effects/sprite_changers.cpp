/*
 * Swaps the materials of groups of sprites, and offsets the sorting order of single ones. One
 * index goes to all groups, and each picks from its own list.
 */
#include "game/rings/effects/sprite_changers.h"

#include "foundation/collections/present_entries.h"

namespace Brannoc {

ENGINE_REGISTER(MaterialChange, MaterialChangeScript, SortingOrderComponent);
ENGINE_REGISTER_METHODS(MaterialChangeScript, SetDefaultMaterial, SetMaterial);
ENGINE_REGISTER_METHODS(SortingOrderComponent, SetOrder, Copy);

void MaterialChange::SetMaterial(int index) const {
    // The empty list must be caught here, because a remainder by zero is undefined.
    if (index < 0 || indexMaterials.empty()) return SetDefaultMaterial();
    // Index 5 among 3 materials picks number 2.
    Apply(indexMaterials[index % Count(indexMaterials)]);
}

void MaterialChange::Apply(const std::shared_ptr<Material>& material) const {
    ForEachPresent(spriteRenderers, [&](SpriteRenderer& sprite) { sprite.material = material; });
}

void MaterialChangeScript::SetDefaultMaterial() {
    for (const MaterialChange& change : materialChanges) change.SetDefaultMaterial();
}

void MaterialChangeScript::SetMaterial(int index) {
    for (const MaterialChange& change : materialChanges) change.SetMaterial(index);
}

SpriteRenderer& SortingOrderComponent::Target() {
    // Looked up on first use and then kept; the node must carry a sprite renderer.
    if (!spriteRenderer_) spriteRenderer_ = GetComponent<SpriteRenderer>();
    return *spriteRenderer_;
}

}  // namespace Brannoc
