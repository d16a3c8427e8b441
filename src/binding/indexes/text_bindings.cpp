/*
 * Turns a pushed integer into text, either by formatting it as a number or clock time or by
 * looking it up in a list of presets. The formatting binding first checks its range, then writes
 * to a label, a custom font text or both. After the text is set, both bindings forward the same
 * integer to the others of the shared setting.
 */
#include "binding/indexes/text_bindings.h"

#include "binding/kinds/string_text_binding.h"
#include "core/settings/preset_databases.h"
#include "engine/ui/graphics/label.h"
#include "foundation/text/number_text.h"
#include "ui/fonts/custom_font_texts.h"

namespace Orvik {

ENGINE_REGISTER(OverwriteFormat, IndexBindingTextChange, IndexBindingTextPreset);

void IndexBindingTextChange::Register() {
    if (IsNoComponent()) Log::Error("one text must be set: " + Describe());
}

void IndexBindingTextChange::OnKernelLoaded() {
    if (!overwriteFormat.active) return;
    // Fills in the game's number and turns the second placeholder into the first, ready for later
    // pushes. With the default format and the number 10 this gives 10/{0}, and a pushed 3 then
    // shows 10/3.
    displayFormat = Substitute(overwriteFormat.format, overwriteFormat.retriever.GetValue(), "{0}");
    OnChangedLastValue();
}

void IndexBindingTextChange::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const bool inRange = range.IsZero() || range.InRange(computedValue);
    const std::string text = inRange ? TextInRange(computedValue) : TextOutOfRange(computedValue);
    // Tags are removed for the label only; the custom font text gets the text as it is.
    if (textMesh) textMesh->text = removeHtmlTag ? RemoveMarkupTags(text) : text;
    if (customText) customText->SetText(text);
    OrvikExtensions::OnChanged(sharedSetting.others, computedValue);
}

std::string IndexBindingTextChange::TextInRange(int value) const {
    switch (builtInFormatType) {
        case BuiltInFormatType::None:
            if (hhmmFormat) return ClockText(value);
            // Widened to 64 bits before the sum, so neither the addition nor the product overflows
            // an int. Value 5 with numberAdd 1 and multiple 10 shows 60.
            return Substitute(displayFormat,
                              FormatNumber(multiple * (std::int64_t{value} + numberAdd), toStringFormat));
        case BuiltInFormatType::HHmm: return ClockText(value);
        case BuiltInFormatType::HHmmTruncateText: return ShortClockText(value);
    }
    throw std::out_of_range("builtInFormatType");
}

const std::string& IndexBindingTextChange::TextOutOfRange(int value) const {
    if (whenOutOfRange2.empty() || value < range.value) return whenOutOfRange;
    // Counts from the end of the range: with range (0, 10) and three texts, 10 takes the first, 11
    // the second and 13 the first again.
    return whenOutOfRange2.at((std::int64_t{value} - range.value2) % Count(whenOutOfRange2));
}

void IndexBindingTextChange::LoadComponent() {
    textMesh = GetComponent<Label>();
    customText = GetComponent<BaseMyCustomFontText>();
}

void IndexBindingTextChange::GetFormat() {
    if (!IsPresent(textMesh)) return;
    displayFormat.clear();
    for (std::string_view rest = textMesh->text; !rest.empty();) {
        // A run of digits that reaches the end of the text gives npos, which the size caps.
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        // Lv 12/5 becomes Lv {0}/5: the longer run turns into the placeholder, and the single
        // digit is copied.
        displayFormat += digits >= 2 ? "{0}" : rest.substr(0, 1);
        // Removes at least one character, so the loop ends even where no digit stands.
        rest.remove_prefix(std::max<std::size_t>(digits, 1));
    }
}

void IndexBindingTextChange::Test() const {
    constexpr int kSampleSeconds = 62;
    Log::Info(ClockText(kSampleSeconds));
}

void IndexBindingTextPreset::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    std::string text = TextAt(computedValue);
    if (textMesh) textMesh->text = std::move(text);
    OrvikExtensions::OnChanged(sharedSetting.others, computedValue);
}

std::string IndexBindingTextPreset::TextAt(int index) const {
    // The database gets the index without a range check here; only the local list falls back to
    // the error text.
    if (database) return (*database)[index];
    if (HasIndex(presetTexts, index)) return presetTexts[index];
    Log::Error(fmt::format("not in range {}: {}", index, Describe()));
    return "not found";
}

void IndexBindingTextPreset::LoadComponent() { textMesh = GetComponent<Label>(); }

}  // namespace Orvik
