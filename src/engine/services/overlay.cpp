/*
 * Keeps at most one overlay per run: its request, whose presence means that one is open, and the
 * node that shows it. `Open` builds the node from a prefab and covers the world; `Close` undoes
 * both and posts the answer.
 */
#include "engine/services/overlay.h"

#include "engine/object/world.h"
#include "engine/scene/scenes.h"
#include "engine/services/overlay_view.h"
#include "engine/services/services.h"

namespace Engine::Overlay {
namespace {

struct Shown {
    std::optional<Request> request;
    Ref<Node> node;
};

}  // namespace

bool Open(Request request) {
    Shown& shown = PerRun<Shown>();
    if (shown.request) return false;

    shown.node = Instantiate(Scenes::Prefab(request.style == Style::Card ? "overlay/card" : "overlay/sheet"));
    Scenes::KeepAcrossLoads(*shown.node);
    // The view reads the request here, before it is moved into the shared state.
    shown.node->GetComponent<OverlayView>()->Show(request);
    shown.request = std::move(request);
    World::Current().SetCovered(true);
    return true;
}

void Close(std::string choice) {
    Shown& shown = PerRun<Shown>();
    if (!shown.request) return;

    // Emptying the request first makes a second `Close` return at once.
    auto onClosed = std::exchange(shown.request, std::nullopt)->onClosed;
    if (shown.node) {
        shown.node->SetActive(false);
        shown.node->Destroy();
    }
    // Posted callbacks wait for a later frame, so the world is uncovered by the time this one
    // runs.
    if (onClosed) Services::Post([onClosed = std::move(onClosed), choice = std::move(choice)] { onClosed(choice); });
    World::Current().SetCovered(false);
}

std::optional<std::string> Kind() {
    const auto& request = PerRun<Shown>().request;
    return request ? std::optional(request->kind) : std::nullopt;
}

}  // namespace Engine::Overlay
