/*
 * Two components that attach behaviour to a control on their own node during the first run, and do
 * nothing if that control is missing.
 */
#include "ui/behaviours/control_hooks.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(LoadScene, ValidDateInput);

namespace {

/// Beyond Latin-1 it goes by whole blocks of scripts, so that it needs no locale.
bool IsLetterOrDigit(char32_t character) {
    // Both ends of a range count. The gaps at 0xD7 and 0xF7 keep out the multiplication and
    // division signs, which sit among the Latin-1 letters.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {U'0', U'9'},     {U'A', U'Z'}, {U'a', U'z'}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x1FFF},  // Alphabets
        {0x3041, 0xD7A3},  // Kana, Han and Hangul
    };
    return std::ranges::any_of(kRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace

void LoadScene::OnFirstRun() {
    const Ref<Button> button = GetComponent<Button>();
    if (IsPresent(button))
        button->Clicked.Subscribe([this] { Scenes::LoadAsync(sceneName, LoadMode::Single); }).AddTo(*this);
}

void ValidDateInput::OnFirstRun() {
    const Ref<InputField> field = GetComponent<InputField>();
    if (!IsPresent(field)) return;
    field->onValidateInput = [](const std::string&, int, char32_t added) {
        // A null character rejects what was typed; anything else is entered unchanged.
        return added == U' ' || IsLetterOrDigit(added) ? added : U'\0';
    };
}

}  // namespace Orvik
