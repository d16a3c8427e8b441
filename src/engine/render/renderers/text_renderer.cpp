/*
 * Lays text out in design pixels and draws it scaled down into the node's rectangle.
 */
#include "engine/render/renderers/text_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/painter.h"

namespace Engine {

ENGINE_REGISTER(TextRenderer);

void TextRenderer::Paint(Painter& painter) {
    const Rect box = GetNode().LocalRect();
    layout_.Update(text, {.fontSize = fontSize, .minFontSize = minFontSize, .alignment = alignment, .wrap = wrap},
                   box.size * pixelsPerUnit);
    // At 100 pixels to a unit, a box of 3 by 1 is laid out as 300 by 100, and this scale brings it
    // back.
    painter.SetTransform(glm::scale(GetNode().LocalToWorld(), Vec3(SafeDivide(1.0f, pixelsPerUnit))));
    painter.DrawText(layout_, box.min * pixelsPerUnit,
                     {.color = color, .outlineWidth = outlineWidth, .outlineColor = outlineColor});
}

}  // namespace Engine
