/*
 * Puts a sprite and its layout on an image, picked by the device's language when the component
 * first runs or by a caller.
 */
#include "ui/localization/localize_image.h"

#include "engine/device/system.h"
#include "engine/ui/graphics/image.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(LocalizeItem, LocalizeImage);

void LocalizeImage::OnFirstRun() { Apply(System::DeviceLanguage()); }

void LocalizeImage::Apply(Language language) {
    // Goes first, so that a language without an item still gets a picture; a match then overwrites
    // it.
    Apply(defaultItem);
    for (const LocalizeItem& item : localizeItems) {
        if (item.language == language) Apply(item);
    }
}

void LocalizeImage::Apply(const LocalizeItem& item) {
    if (!IsPresent(target)) return;
    item.rectCopy.Apply(target->GetNode());
    target->sprite = item.sprite;
}

}  // namespace Orvik
