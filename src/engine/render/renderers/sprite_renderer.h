#pragma once

#include "engine/render/renderers/renderer.h"

namespace Engine {

/// A picture with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    /// Design pixels to a local unit.
    float pixelsPerUnit = 100;
    /// In local units; an axis of 0 has the sprite's own size. A sliced sprite keeps its borders.
    Vec2 size{0};
    bool flipX = false;
    bool flipY = false;

    /// In local units, with the sprite's own size filled in.
    Vec2 DrawnSize() const;

    ENGINE_TYPE(SpriteRenderer, Renderer, (sprite, pixelsPerUnit, size, flipX, flipY))

protected:
    void Paint(Painter& painter) override;
};

}  // namespace Engine
