#pragma once

#include "engine/device/language.h"
#include "engine/render/sprite.h"
#include "ui/layout/rect_copy.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orvik {

struct LocalizeItem {
    Language language = Language::English;
    RectCopy rectCopy;
    Sprite sprite;

    ENGINE_RECORD(LocalizeItem, (language, rectCopy, sprite))
};

/// Shows the picture for the device's language: the last item of that language, else the default.
class LocalizeImage : public Component {
public:
    Ref<Image> target;
    std::vector<LocalizeItem> localizeItems;
    LocalizeItem defaultItem;

    void Apply(Language language);
    void Apply(const LocalizeItem& item);

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(LocalizeImage, Component, (target, localizeItems, defaultItem))
};

}  // namespace Orvik
