#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/render/material.h"

namespace Engine {

class Painter;

/// Something that a canvas draws in the rectangle of its node. An enabled `MeshEffect` on the node applies to it.
class Graphic : public Component {
public:
    Color color = Color::White;
    std::shared_ptr<Material> material;
    /// Whether its rectangle catches the pointer, however transparent it is.
    bool raycastTarget = true;

    /// The painter is in the node's space. `shown` is `color` under the tints of the controls above.
    virtual void Paint(Painter& painter, Color shown) = 0;

    ENGINE_TYPE(Graphic, Component, (color, material, raycastTarget))
};

/// Sweeps a band of light over the graphic on its node.
class ShineEffect : public Component {
public:
    /// The band is out of sight at 0 and at 1.
    float location = 0;
    float width = 0.25f;

    /// What to paint with in place of the graphic's own material, which may be null.
    const Material* Over(const Material* own);

    ENGINE_TYPE(ShineEffect, Component, (location, width))

private:
    Material material_;
};

}  // namespace Engine
