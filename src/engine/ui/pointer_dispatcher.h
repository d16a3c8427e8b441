#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

struct PointerState;

/// The nearest node, from `node` upwards, on which an enabled component implements `Handler`; null when there is none.
template <class Handler>
Node* NearestListener(Node* node) {
    for (; node; node = node->ParentNode()) {
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

/// Turns what the pointer does into events. It casts a ray only in a frame in which the pointer did something.
class PointerDispatcher {
public:
    /// A phase of the frame, after `Input::BeginFrame`.
    void Run();

private:
    template <class Handler>
    void Send(const Ref<Node>& target, void (Handler::*method)(const PointerEvent&));

    void Dispatch(const PointerState& pointer);
    void Hover(Node* hit);
    void Press();
    void Drag();
    void Release();

    PointerEvent event_;
    /// The node under the pointer and its ancestors.
    std::vector<Ref<Node>> hovered_;
    Ref<Node> pressed_;
    Ref<Node> clicked_;
    Ref<Node> dragged_;
};

}  // namespace Engine
