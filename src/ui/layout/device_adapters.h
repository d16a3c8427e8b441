#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/toggle_script.h"
#include "ui/layout/rect_copy.h"

/// Layout that depends on the device. It is decided at the start or when asked, and not watched afterwards.

namespace Orvik {

/// Whether the safe area is shorter or narrower than the screen.
bool HasScreenCutOut();

/// Reshapes its node on a device with a cut-out: when it first runs, and with every push of either value.
class NotchFixer : public ToggleScript {
public:
    RectCopy whenHavingNotch;
    RectCopy whenNotHavingNotch;

    void ApplyWhenHaveNotch() { whenHavingNotch.Apply(GetNode()); }
    void ApplyWhenNotHaveNotch() { whenNotHavingNotch.Apply(GetNode()); }
    void LoadOn() override { whenHavingNotch = RectCopy::Copy(GetNode()); }
    void LoadOff() override { whenNotHavingNotch = RectCopy::Copy(GetNode()); }

protected:
    void OnFirstRun() override { Trigger(true); }
    void Trigger(bool value) override;

    ENGINE_TYPE(NotchFixer, ToggleScript, (whenHavingNotch, whenNotHavingNotch))
};

/// Keeps its node's proportions on a screen that is wider than the layout was drawn for.
class WideScreenAdjuster : public Component {
public:
    /// The widest aspect that needs no help, and the one kept beyond it.
    float Ratio = 0.65f;
    float Default = 0.5625f;

    void FitParent();

protected:
    void OnCreate() override;

    ENGINE_TYPE(WideScreenAdjuster, Component, (Ratio, Default))
};

// These four share their scene data with the iOS build, whose half of their behaviour no other platform has.

class DisableWhenIos : public Component {
public:
    bool whenIos = false;
    bool whenAndroid = false;

protected:
    void OnFirstRun() override { GetNode().SetActive(whenAndroid); }

    ENGINE_TYPE(DisableWhenIos, Component, (whenIos, whenAndroid))
};

class IOSNotchToggle : public Component {
public:
    Toggles toggles;

    ENGINE_TYPE(IOSNotchToggle, Component, (toggles))
};

class WhenIosNotch : public BaseActionScript {
public:
    bool forceIosNotch = false;
    Toggles toggleWhenOn;

    ENGINE_TYPE(WhenIosNotch, BaseActionScript, (forceIosNotch, toggleWhenOn))
};

class RectTransformSizeWhenIos : public BaseActionScript {
public:
    bool forceOnEditor = false;
    Ref<Node> rectTransform;
    Vec2 sizeWhenNotch{0, -100};

    void LogCustom() override { sizeWhenNotch = rectTransform->SizeDelta(); }
    void LogCustomInt(int /*value*/) override { rectTransform->SetSizeDelta(sizeWhenNotch); }

    ENGINE_TYPE(RectTransformSizeWhenIos, BaseActionScript, (forceOnEditor, rectTransform, sizeWhenNotch))
};

}  // namespace Orvik
