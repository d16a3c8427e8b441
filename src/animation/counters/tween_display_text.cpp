/*
 * Writes the displayed number to whichever of its two text outputs are set.
 */
#include "animation/counters/tween_display_text.h"

#include "engine/ui/graphics/label.h"
#include "foundation/text/number_text.h"
#include "ui/fonts/custom_font_texts.h"

namespace Orvik {

ENGINE_REGISTER(TweenDisplayText);

void TweenDisplayText::SetDisplayValue(int value) {
    // The text for the excluded value bypasses both formats, so by default -100 shows as a bare
    // ".".
    const std::string shown = value == excludeCase.value
                                  ? excludeCase.value2
                                  : Substitute(displayFormat, FormatNumber(value, toStringFormat));
    if (text) text->text = shown;
    if (customFontText) customFontText->SetText(shown);
}

}  // namespace Orvik
