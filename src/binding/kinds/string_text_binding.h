#pragma once

#include "core/views/base_framework_view.h"

namespace Engine {
class Label;
}

namespace Orvik {

/// The text without anything that runs from a '<' to the next '>'.
std::string RemoveMarkupTags(std::string_view text);

/// Shows a text that its owner hands it.
class BindingToStringTextChange : public BaseFrameworkView {
public:
    Ref<Label> text;
    Ref<Label> textMesh;
    std::string displayFormat = "{0}";
    bool upperCase = false;
    bool removeHtmlTag = false;
    std::string defaultText;

    void OnChanged(const std::string& value) { Output(Styled(Substitute(Format(), value))); }
    void OnChanged(const std::string& value1, const std::string& value2);
    /// As it stands, without format or style.
    void SetDefaultText() { Output(defaultText); }

private:
    const std::string& Format();
    std::string Styled(std::string line) const;
    void Output(const std::string& line);

    ENGINE_TYPE(BindingToStringTextChange, BaseFrameworkView,
                (text, textMesh, displayFormat, upperCase, removeHtmlTag, defaultText))
};

/// Shows the texts that are posted on the bus under its key.
class OnEventTextUpdater : public BindingToStringTextChange {
public:
    int key = 0;

protected:
    void Register() override;

    ENGINE_TYPE(OnEventTextUpdater, BindingToStringTextChange, (key))
};

}  // namespace Orvik
