/*
 * Shows stored or live values as text and lets some of them be edited. The two preference editors
 * write when their button is clicked, the float editor works on a shared property, and the remote
 * text rewrites itself on each update.
 */
#include "devtools/panels/value_editors.h"

#include "core/remote/remote_config_helper.h"
#include "devtools/buttons/on_click.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(SetPlayerPref, UIPlayerPrefsEditor, FloatPropertyUiEditor, TextRemoteConfig);
ENGINE_REGISTER_METHODS(FloatPropertyUiEditor, SetValue, LogValue);

void SetPlayerPref::OnFirstRun() {
    input->SetText(Preferences::GetString(playerPrefKey));
    // The text is stored as a string, even when it looks like a number.
    OnClickOf(button, *this, [this] { Preferences::SetString(playerPrefKey, input->Text()); });
}

void UIPlayerPrefsEditor::OnFirstRun() {
    key->SetText("EpochDayAdd");
    // The key is read at the click, so it can be changed between loading and saving.
    OnClickOf(load, *this, [this] { value->SetText(std::to_string(Preferences::GetInt(key->Text()))); });
    OnClickOf(save, *this, [this] {
        // Text that is not a number leaves the stored value alone.
        if (const std::optional<int> number = ParseInt(value->Text())) Preferences::SetInt(key->Text(), *number);
    });
}

void FloatPropertyUiEditor::OnFirstRun() {
    BaseFloatPropertySourceRetriever::OnFirstRun();
    desc->text = fmt::format("{}({})", label, delta);
    // The text follows the property and not the buttons, so changes made elsewhere show as well.
    // From 1.5, a `delta` of 0.25 leads to 1.75 or 1.25.
    Property().Subscribe([this](float value) { text->text = fmt::to_string(value); }).AddTo(*this);
    OnClickOf(addButton, *this, [this] { SetValue(Property().Value() + delta); });
    OnClickOf(minusButton, *this, [this] { SetValue(Property().Value() - delta); });
}

void FloatPropertyUiEditor::LogValue() { Log::Info(fmt::to_string(Property().Value())); }

void TextRemoteConfig::OnFirstRun() {
    for (const Ref<Label>& label : GetComponents<Label>()) {
        // The first rich label fills `Text1` and the first plain one `Text2`. Further labels are
        // ignored, and a field that is already set keeps its label.
        Ref<Label>& slot = label->richText ? Text1 : Text2;
        if (!slot) slot = label;
    }
}

void TextRemoteConfig::OnUpdate() {
    constexpr float kSecondsForServices = 3;
    // Until more than three seconds have passed, the labels keep the text they came with. From
    // then on the value is read on each update, so a later change shows too.
    if (Time::Now() <= kSecondsForServices) return;
    // With `useString` the value comes from `stringKey`, and `key` supplies just the name in
    // front.
    Set(useString ? fmt::format("{}= {} {}", EnumName(key), stringKey, RemoteConfigHelper::GetValueDouble(stringKey))
                  : fmt::format("{}= {}", EnumName(key), RemoteConfigHelper::GetValueDouble(key)));
}

void TextRemoteConfig::Set(const std::string& me) {
    if (Text1) Text1->text = me;
    if (Text2) Text2->text = me;
}

}  // namespace Orvik
