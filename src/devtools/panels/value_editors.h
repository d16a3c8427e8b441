#pragma once

#include "binding/sources/float_property_source.h"
#include "core/remote/remote_config_key.h"

/// Controls that show or change one value.

namespace Engine {
class Button;
class InputField;
class Label;
}  // namespace Engine

namespace Orvik {

/// Edits one text preference.
class SetPlayerPref : public Component {
public:
    std::string playerPrefKey = "test_device_id";
    Ref<InputField> input;
    Ref<Button> button;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(SetPlayerPref, Component, (playerPrefKey, input, button))
};

/// Edits any integer preference.
class UIPlayerPrefsEditor : public Component {
public:
    Ref<InputField> key;
    Ref<InputField> value;
    Ref<Button> load;
    Ref<Button> save;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(UIPlayerPrefsEditor, Component, (key, value, load, save))
};

/// Steps a reactive float up and down.
class FloatPropertyUiEditor : public BaseFloatPropertySourceRetriever {
public:
    Ref<Label> text;
    Ref<Label> desc;
    Ref<Button> addButton;
    Ref<Button> minusButton;
    float delta = 0.5f;
    std::string label;
    int testChanged = 0;

    void SetValue(float value) { Property().Set(value); }
    void LogValue();

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(FloatPropertyUiEditor, BaseFloatPropertySourceRetriever,
                (text, desc, addButton, minusButton, delta, label, testChanged))
};

/// Keeps a remote number written in the labels on its node.
class TextRemoteConfig : public Component {
public:
    RemoteConfigKey key{};
    /// Asks for `stringKey` instead.
    bool useString = false;
    std::string stringKey;
    /// The label that takes markup and the one that does not; either may be missing.
    Ref<Label> Text1;
    Ref<Label> Text2;

    void Set(const std::string& me);

protected:
    void OnFirstRun() override;
    void OnUpdate() override;

    ENGINE_TYPE(TextRemoteConfig, Component, (key, useString, stringKey))
};

}  // namespace Orvik
