/*
 * Shows a toggle's value as one of two texts or as a full or empty progress display.
 */
#include "binding/toggles/display_toggles.h"

#include "engine/ui/graphics/label.h"
#include "ui/fonts/custom_font_texts.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptTextChange, ToggleScriptProgressScript);

void ToggleScriptTextChange::LoadComponent() {
    textLabel = GetComponent<Label>();
    customText = GetComponent<BaseMyCustomFontText>();
}

void ToggleScriptTextChange::Trigger(bool value) {
    const std::string& text = value ? textOn : textOff;
    // The two labels are independent: either may be unset, and when both are set they receive the
    // same text.
    if (textLabel) textLabel->text = text;
    if (customText) customText->SetText(text);
}

void ToggleScriptProgressScript::Trigger(bool value) {
    ForEachPresent(progressScripts, [value](ProgressScript& display) { display.OnChanged(value ? 1.0f : 0.0f); });
}

}  // namespace Orvik
