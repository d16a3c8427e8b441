#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// A control. It answers a press by how everything on and below its node is drawn, and leaves the node's own scale and
/// colours to whoever animates them. A scale of 1 and a white tint switch that off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    float pressedScale = 0.94f;
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};
    Color disabledTint{0.68f, 0.68f, 0.72f, 1};

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;

    float ShownScale() const;
    Color ShownTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    ENGINE_TYPE(Selectable, Component, (interactable, pressedScale, pressedTint, disabledTint))

protected:
    void OnDisable() override;

private:
    /// From 0 at rest to 1 when fully pressed.
    float Depth() const;

    std::optional<float> changedAt_;
    bool pressed_ = false;
};

}  // namespace Engine
