/*
 * Draws a sprite around its pivot, at its own size or a given one.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer);

Vec2 SpriteRenderer::DrawnSize() const {
    const Vec2 own = sprite.Size() * SafeDivide(1.0f, pixelsPerUnit);
    return {size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite) return;
    // A negative extent mirrors about the pivot: 2 wide with a pivot of 0.5, the flipped picture
    // runs from 1 to -1.
    const Vec2 extent = DrawnSize() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    painter.DrawSliced(sprite, {-sprite.Pivot() * extent, extent}, color, SafeDivide(1.0f, pixelsPerUnit));
}

}  // namespace Engine
