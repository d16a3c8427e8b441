#pragma once

#include "animation/core/rx_animator_shared_setting.h"
#include "core/views/load_mono.h"

namespace Engine {
class Label;
}

namespace Orvik {

class BaseMyCustomFontText;

/// Animates in the first time that it is shown on this device, and hides itself ever after.
class ShowingOnceScript : public Component {
public:
    /// The preference that remembers it.
    std::string key = "test";
    /// They belong on nodes below this one, since showing this one again hides it.
    Animators anims;
    /// Told whether it shows.
    std::vector<Ref<ToggleScript>> binds;

protected:
    void OnEnable() override;

    ENGINE_TYPE(ShowingOnceScript, Component, (key, anims, binds))
};

/// A message with the animators that bring it in and out.
class RxTextInOut : public LoadMono {
public:
    Animators anims;
    Ref<Label> text;
    Ref<BaseMyCustomFontText> customFontText;

    void Load() override;
    RxTextInOut& SetText(const std::string& mess);
    void AnimIn();
    void AnimOut();
    void AnimInThenOut();

    ENGINE_TYPE(RxTextInOut, LoadMono, (anims, text, customFontText))
};

}  // namespace Orvik
