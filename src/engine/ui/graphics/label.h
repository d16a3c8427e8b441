#pragma once

#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// A text in the rectangle of its node. The fields are those of `TextFormat` and `TextPaint`.
/// Unlike other graphics it lets the pointer through by default.
class Label : public Graphic, public IMeasurable {
public:
    std::string text;
    /// A file in the assets' `fonts/`; empty for the app's own typeface.
    std::string font;
    float fontSize = 48;
    /// When above 0, the text shrinks as far as this size to fit.
    float minFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = false;
    float lineSpacing = 1;
    bool richText = true;
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    Vec2 shadowOffset{0};
    Color shadowColor = TextPaint().shadowColor;

    Label() { raycastTarget = false; }

    /// The text as it is set now, from the bottom left of the rectangle.
    const TextLayout& Layout();

    void Paint(Painter& painter, Color shown) override;
    Extent Measure(int axis) override;

    ENGINE_TYPE(Label, Graphic,
                (text, font, fontSize, minFontSize, alignment, wrap, lineSpacing, richText, outlineWidth, outlineColor,
                 shadowOffset, shadowColor))

private:
    struct Measurement {
        std::string text;
        TextFormat format;
        float width = -1;
        Vec2 size{0};
    };

    TextFormat Format() const;

    TextLayout layout_;
    Measurement measured_;
};

}  // namespace Engine
