#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Engine {

/// Draws one thing at its node. Below a canvas it is drawn in its turn among the canvas's graphics.
class Renderer : public Drawable {
public:
    Color color = Color::White;
    /// Shared with whoever else names it.
    std::shared_ptr<Material> material;

    /// Makes `material` a copy that only this renderer has, unless it is one already.
    Material& OwnMaterial();
    /// Slot 0 is `material`, and only meshes have more. Raises `std::out_of_range` for one that is not there.
    virtual void SetMaterialSlot(int slot, std::shared_ptr<Material> value);

    /// Sets the painter's transform and material; its clip and opacity apply.
    void Draw(Painter& painter) final;

    ENGINE_TYPE(Renderer, Drawable, (color, material))

protected:
    /// The painter is in the node's space.
    virtual void Paint(Painter& painter) = 0;

    /// `own`, or the material's texture in its absence.
    const Sprite& SpriteOr(const Sprite& own) const { return own || !material ? own : material->texture; }

private:
    std::weak_ptr<Material> ownMaterial_;
};

}  // namespace Engine
