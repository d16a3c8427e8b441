#pragma once

#include "engine/object/component.h"

namespace Engine {

/// The switch for all UI input: while one of these is disabled, nothing but a modal canvas reacts.
/// A world that has none takes input.
class EventSystem : public Component {
public:
    /// Whether pointer events are being sent, be it only to a modal canvas.
    static bool IsOn();

    /// The frontmost node with a graphic that takes pointer events at a screen point; null when there is none.
    /// It does not depend on the switch.
    static Ref<Node> Raycast(Vec2 screenPoint);
    static bool IsPointerOverUi();

    ENGINE_TYPE(EventSystem, Component, ())

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Lets the graphics on and below its node take pointer events. The nearest one above a graphic decides.
class GraphicRaycaster : public Component {
public:
    /// While enabled it takes all input, polled input included, even when the event system is off.
    bool modal = false;

    /// The modal one that was enabled last; null when there is none.
    static const GraphicRaycaster* Modal();

    ENGINE_TYPE(GraphicRaycaster, Component, (modal))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
