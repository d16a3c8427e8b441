/*
 * Answers whether UI input is on and what lies under a screen point. The components enter
 * themselves in rosters kept per run, which the static queries walk.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/object/roster.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tree.h"

namespace Engine {

ENGINE_REGISTER(EventSystem, GraphicRaycaster);

bool EventSystem::IsOn() {
    bool on = true;
    // A disabled system must still be listed to count here, which is why the roster is filled on
    // creation and not on enabling.
    PerRun<Roster<EventSystem>>().ForEach([&](const EventSystem& system) { on &= system.IsActiveAndEnabled(); });
    return on || GraphicRaycaster::Modal();
}

Ref<Node> EventSystem::Raycast(Vec2 screenPoint) {
    const Graphic* graphic = UiTree::Current().Raycast(screenPoint);
    return graphic ? &graphic->GetNode() : nullptr;
}

bool EventSystem::IsPointerOverUi() { return static_cast<bool>(Raycast(Input::PointerPosition())); }

void EventSystem::OnCreate() { PerRun<Roster<EventSystem>>().Add(*this); }
void EventSystem::OnDestroy() { PerRun<Roster<EventSystem>>().Remove(*this); }

const GraphicRaycaster* GraphicRaycaster::Modal() {
    const GraphicRaycaster* found = nullptr;
    PerRun<Roster<GraphicRaycaster>>().ForEach([&](const GraphicRaycaster& raycaster) {
        // Goes on after a match, so that a raycaster enabled later replaces an earlier one.
        if (raycaster.modal) found = &raycaster;
    });
    return found;
}

void GraphicRaycaster::OnEnable() { PerRun<Roster<GraphicRaycaster>>().Add(*this); }
void GraphicRaycaster::OnDisable() { PerRun<Roster<GraphicRaycaster>>().Remove(*this); }

}  // namespace Engine
