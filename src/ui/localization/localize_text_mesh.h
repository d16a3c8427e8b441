#pragma once

#include "engine/device/language.h"
#include "ui/layout/rect_copy.h"

namespace Engine {
class Label;
}

namespace Orvik {

/// A label's messages in one language, and the room that they need.
struct LocalizeTextItem {
    Language language = Language::English;
    RectCopy rectCopy;
    /// As `Label::font`.
    std::string font;
    float fontSize = 48;
    /// Message 0; `otherMessages` are 1 and up.
    std::string message;
    std::vector<std::string> otherMessages;

    ENGINE_RECORD(LocalizeTextItem, (language, rectCopy, font, fontSize, message, otherMessages))
};

/// Shows one of a label's messages in the device's language. One that the language lacks is shown as the default item
/// has it.
class LocalizeTextMesh : public Component {
public:
    Ref<Label> target;
    std::vector<LocalizeTextItem> localizeItems;
    LocalizeTextItem defaultItem;

    void ApplyCurrentLanguage(int message);
    void Apply(Language language, int message);
    /// Leaves the text as it is when the item has no such message.
    void Apply(const LocalizeTextItem& item, int message);

protected:
    /// Message 0, unless another was asked for first.
    void OnFirstRun() override { ApplyCurrentLanguage(message_); }

private:
    int message_ = 0;

    ENGINE_TYPE(LocalizeTextMesh, Component, (target, localizeItems, defaultItem))
};

}  // namespace Orvik
