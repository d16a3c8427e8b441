/*
 * Turns things on and off by the toggle value: a node, single components, a mesh renderer or the
 * layer a node is in. Only the node script involves time. It keeps one timer for both of its
 * delays and remembers the last value, which ToggleLast inverts.
 */
#include "binding/toggles/visibility_toggles.h"

#include "binding/core/targets.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/node_layers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/scene/hierarchy.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptSetActive, ToggleEnableScript, ToggleScriptEnableComponent, ToggleScriptEnableMesh,
                ToggleLayerChange);
ENGINE_REGISTER_METHODS(ToggleScriptSetActive, ToggleLast);

void ToggleScriptSetActive::Trigger(bool value) {
    lastValue_ = value;
    if (!value && delayDeactive > 0) {
        // Reads `lastValue_` when the time is up. If a true came in the meantime, the node
        // therefore stays shown.
        RestartTimer(delayDeactive, [this] { GetNode().SetActive(lastValue_); });
    } else {
        GetNode().SetActive(value);
    }
    // Uses the same timer as the delayed hiding, so it replaces one that is still pending.
    if (value && delayDeactiveOnActive > 0) RestartTimer(delayDeactiveOnActive, [this] { GetNode().SetActive(false); });
    OrvikExtensions::SetActive(otherReverses, !value);
}

void ToggleScriptSetActive::RestartTimer(float seconds, Action action) {
    timer_.Dispose();
    timer_ = After(seconds, std::move(action));
}

void ToggleEnableScript::LoadAt(int index) {
    const auto components = GetComponents<Component>();
    // An index that does not exist leaves `behaviours` as it was; otherwise the list is replaced
    // by that one component.
    if (HasIndex(components, index)) behaviours = {components[index]};
}

void ToggleEnableScript::Trigger(bool value) { SetTargetsEnabled(value, behaviours, colliders); }

void ToggleScriptEnableComponent::Trigger(bool value) { SetTargetsEnabled(value, img, spriteRenderer, text); }

void ToggleScriptEnableMesh::LoadComponent() { meshRenderer = GetComponent<MeshRenderer>(); }

void ToggleScriptEnableMesh::Trigger(bool value) {
    if (IsPresent(meshRenderer)) meshRenderer->SetEnabled(value);
}

void ToggleLayerChange::Trigger(bool value) {
    if (!layers_) layers_ = IntOnOff{NodeLayerNamed(layerOn), NodeLayerNamed(layerOff)};
    GetNode().layer = value ? layers_->on : layers_->off;
}

}  // namespace Orvik
