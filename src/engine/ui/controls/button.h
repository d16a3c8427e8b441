#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// Is clicked through any graphic on or below its node that is a ray-cast target.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent onClick;
    Subject<> Clicked;

    /// Runs `onClick` and then `Clicked`, whether or not the button is interactable.
    void Click();
    /// Drops the subscribers of `Clicked`.
    void RemoveAllListeners() { Clicked = Subject<>(); }

    void OnPointerClick(const PointerEvent& event) override;

    ENGINE_TYPE(Button, Selectable, (onClick))
};

}  // namespace Engine
