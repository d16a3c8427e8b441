#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// Of the toggles below its node that name it, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

    ENGINE_TYPE(ToggleGroup, Component, (allowSwitchOff))
};

/// A switch that a click turns over.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Shown while it is on.
    Ref<Node> checkmark;
    Ref<ToggleGroup> group;
    SceneEvent onValueChanged;
    Subject<bool> ValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    ENGINE_TYPE(Toggle, Selectable, (isOn_, checkmark, group, onValueChanged))

protected:
    void OnCreate() override { ShowState(); }

private:
    void ShowState();

    bool isOn_ = false;
};

}  // namespace Engine
