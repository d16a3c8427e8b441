/*
 * Turns values into label text. A value goes through Format, Styled and Output in that order,
 * while the default text goes straight to Output. The bus variant feeds the same path with
 * messages whose key equals its own.
 */
#include "binding/kinds/string_text_binding.h"

#include "core/events/bus_records.h"
#include "core/events/subject_controller.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(BindingToStringTextChange, OnEventTextUpdater);

std::string RemoveMarkupTags(std::string_view text) {
    std::string plain;
    while (true) {
        const std::size_t open = text.find('<');
        // Without a '<', open is npos and this search finds nothing either, so the rest is kept.
        // An unclosed '<' stays too: "a<b>c<d" becomes "ac<d".
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) return plain.append(text);
        plain += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
}

void BindingToStringTextChange::OnChanged(const std::string& value1, const std::string& value2) {
    Output(Styled(Substitute(Format(), value1, value2)));
}

// A format without "{0}" is overwritten in the field itself, so the message is logged once and not
// for every value.
const std::string& BindingToStringTextChange::Format() {
    constexpr std::string_view kPlaceholder = "{0}";
    if (displayFormat.find(kPlaceholder) == std::string::npos) {
        if (!displayFormat.empty()) Log::Info("DisplayFormat is not valid");
        displayFormat = kPlaceholder;
    }
    return displayFormat;
}

std::string BindingToStringTextChange::Styled(std::string line) const {
    if (upperCase) line = ToUpper(line);
    return removeHtmlTag ? RemoveMarkupTags(line) : line;
}

void BindingToStringTextChange::Output(const std::string& line) {
    // A label on the own node wins over `text`, and the search repeats until one is found.
    if (!textMesh) textMesh = GetComponent<Label>();
    const Ref<Label>& label = textMesh ? textMesh : text;
    if (!label) return Log::Info("not found text");
    label->text = line;
}

void OnEventTextUpdater::Register() {
    const auto show = [this](const TextUpdateData& update) {
        if (update.key == key) OnChanged(update.message);
    };
    SubjectController::TextUpdater().Subscribe(show).AddTo(*this);
}

}  // namespace Orvik
