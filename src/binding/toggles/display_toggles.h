/*
 * Declares toggles that show a bool as text or as progress. The base class delivers the value
 * through `Trigger`, and each class here passes it on to the displays it lists.
 */
#pragma once

#include "binding/core/toggle_script.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Orvik {

class BaseMyCustomFontText;
class ProgressScript;

class ToggleScriptTextChange : public ToggleScript {
public:
    // `LoadComponent` overwrites both references with what it finds, so a label assigned by hand
    // does not survive that call.
    Ref<Label> textLabel;
    Ref<BaseMyCustomFontText> customText;
    std::string textOn;
    std::string textOff;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptTextChange, ToggleScript, (textLabel, customText, textOn, textOff))
};

/// Fills or empties progress displays.
class ToggleScriptProgressScript : public ToggleScript {
public:
    std::vector<Ref<ProgressScript>> progressScripts;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptProgressScript, ToggleScript, (progressScripts))
};

}  // namespace Orvik
