#pragma once

#include "binding/sources/binding_reactive_properties.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Image;
}

namespace Orvik {

/// Knows whether a finger is holding its node.
class BasePointerScript : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public IPointerExitHandler {
public:
    BoolBindingReactiveProperty onHold;
    /// Held, and valid.
    BoolBindingReactiveProperty onHoldValid;
    /// Fires at the press, not at the release.
    Subject<> OnClick;

    void SetValid(bool val);
    void ClearOnClick() { OnClick = Subject<>(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { onHold.Set(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override { onHold.Set(false); }
    void OnPointerExit(const PointerEvent& /*event*/) override { onHold.Set(false); }

protected:
    void OnFirstRun() override;
    void OnDisable() override { onHold.Set(false); }

private:
    bool valid_ = true;

    ENGINE_TYPE(BasePointerScript, Component, (onHold, onHoldValid))
};

class OnImageHoldScript : public BasePointerScript {
    ENGINE_TYPE(OnImageHoldScript, BasePointerScript, ())
};

/// A cursor picture that follows the pointer. It starts out hidden, and belongs directly below a canvas.
class MouseScriptAlwaysOn : public Component {
public:
    Sprite on;
    Sprite off;
    Ref<Image> img;
    /// With 0 the pointer is taken into the world and back.
    int type = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    ENGINE_TYPE(MouseScriptAlwaysOn, Component, (on, off, img, type))
};

}  // namespace Orvik
