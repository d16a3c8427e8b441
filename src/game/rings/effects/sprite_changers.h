#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "game/rings/prelude.h"

namespace Brannoc {

struct MaterialChange {
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::shared_ptr<Material> defaultMaterial;
    std::vector<std::shared_ptr<Material>> indexMaterials;

    void SetDefaultMaterial() const { Apply(defaultMaterial); }
    /// The index wraps round. A negative one, or any without materials, gives the default.
    void SetMaterial(int index) const;

    ENGINE_RECORD(MaterialChange, (spriteRenderers, defaultMaterial, indexMaterials))

private:
    void Apply(const std::shared_ptr<Material>& material) const;
};

class MaterialChangeScript : public Component {
public:
    std::vector<MaterialChange> materialChanges;

    void SetDefaultMaterial();
    void SetMaterial(int index);

    ENGINE_TYPE(MaterialChangeScript, Component, (materialChanges))
};

/// Keeps the sprite on its node `add` above the order of whatever it is part of.
class SortingOrderComponent : public Component {
public:
    int add = 0;

    void SetOrder(int origin) { Target().sortingOrder = origin + add; }
    /// An editing aid: takes the sprite's present order as the offset.
    void Copy() { add = Target().sortingOrder; }

private:
    SpriteRenderer& Target();

    Ref<SpriteRenderer> spriteRenderer_;

    ENGINE_TYPE(SortingOrderComponent, Component, (spriteRenderer_, add))
};

}  // namespace Brannoc
