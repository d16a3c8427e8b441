#pragma once

#include <string>

#include "engine/render/renderers/renderer.h"
#include "engine/render/text/text_layout.h"

namespace Engine {

/// Text in the world, set in the node's rectangle. Font sizes and the outline are in design pixels.
class TextRenderer : public Renderer {
public:
    std::string text;
    float fontSize = 48;
    /// When above 0, the text shrinks as far as this size to fit.
    float minFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = false;
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    /// Design pixels to a local unit.
    float pixelsPerUnit = 100;

    ENGINE_TYPE(TextRenderer, Renderer,
                (text, fontSize, minFontSize, alignment, wrap, outlineWidth, outlineColor, pixelsPerUnit))

protected:
    void Paint(Painter& painter) override;

private:
    TextLayout layout_;
};

}  // namespace Engine
