/*
 * Lays out, paints and measures a label's text. `Format` gathers the fields for both uses:
 * painting goes through a layout updated for the node's present size, while `Measure` keeps its
 * last result and repeats the work only when text, format or wrapping width differs.
 */
#include "engine/ui/graphics/label.h"

#include "engine/render/painter.h"
#include "engine/render/text/font.h"

namespace Engine {

ENGINE_REGISTER(Label);

TextFormat Label::Format() const {
    return {fontSize, minFontSize, alignment, wrap, lineSpacing, richText, font.empty() ? nullptr : &Font::Named(font)};
}

const TextLayout& Label::Layout() {
    layout_.Update(text, Format(), GetNode().Size());
    return layout_;
}

void Label::Paint(Painter& painter, Color shown) {
    if (text.empty()) return;
    painter.DrawText(Layout(), GetNode().LocalRect().min,
                     {shown, outlineWidth, outlineColor, shadowOffset, shadowColor});
}

Extent Label::Measure(int axis) {
    const TextFormat format = Format();
    // Without wrapping the width is left out, so resizing the node does not cause a new
    // measurement.
    const float width = wrap ? GetNode().Size().x : 0;
    if (text != measured_.text || format != measured_.format || width != measured_.width) {
        TextFormat unwrapped = format;
        unwrapped.wrap = false;
        // The width asked for is that of the unwrapped text, whatever the node's width; only the
        // height follows the present width.
        Vec2 size = TextLayout::Measure(text, unwrapped, 0);
        if (wrap) size.y = TextLayout::Measure(text, format, width).y;
        // Rounded up, so that a box of this very width does not wrap or shrink the text.
        measured_ = {text, format, width, glm::ceil(size)};
    }
    return {.preferred = measured_.size[axis]};
}

}  // namespace Engine
