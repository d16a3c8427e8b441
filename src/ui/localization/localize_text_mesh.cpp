/*
 * Fills a label with one numbered message in the device's language, together with the font, size
 * and layout that belong to it. Once a target is set, the number is kept in `message_`, so that
 * the first run repeats an earlier request.
 */
#include "ui/localization/localize_text_mesh.h"

#include "engine/device/system.h"
#include "engine/ui/graphics/label.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(LocalizeTextItem, LocalizeTextMesh);
ENGINE_REGISTER_METHODS(LocalizeTextMesh, ApplyCurrentLanguage);

void LocalizeTextMesh::ApplyCurrentLanguage(int message) { Apply(System::DeviceLanguage(), message); }

void LocalizeTextMesh::Apply(Language language, int message) {
    Apply(defaultItem, message);
    for (const LocalizeTextItem& item : localizeItems) {
        if (item.language == language) Apply(item, message);
    }
}

void LocalizeTextMesh::Apply(const LocalizeTextItem& item, int message) {
    if (!IsPresent(target)) return;
    message_ = message;
    target->font = item.font;
    item.rectCopy.Apply(target->GetNode());
    target->fontSize = item.fontSize;
    // Message 2 is `otherMessages[1]`. An item with a single other message lacks it, so the text
    // from the default item stays, in this item's font and size.
    if (message == 0) {
        target->text = item.message;
    } else if (HasIndex(item.otherMessages, message - 1)) {
        target->text = item.otherMessages[message - 1];
    }
}

}  // namespace Orvik
