/*
 * Turns the pointer's state into events for UI nodes. `Run` updates the shared event, then
 * dispatches it, or ends whatever is in progress when the pointer is gone or events are off.
 * `Press` remembers which nodes are due the release, the click and the drag; `Drag` may withdraw
 * the first two once the pointer has moved far enough, and `Release` concludes what remains. The
 * event's hit, press position and dragging flag link these steps.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

/// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

}  // namespace

template <class Handler>
void PointerDispatcher::Send(const Ref<Node>& target, void (Handler::*method)(const PointerEvent&)) {
    if (!target) return;
    // A listener may add components, which miss this event; none is removed before the end of the frame.
    const auto& components = target->Components();
    // The index stays valid when a listener makes the vector grow, which could invalidate
    // iterators.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *components[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        // Tested just before each call, since an earlier listener may have disabled this
        // component.
        if (handler && component.IsActiveAndEnabled()) Guarded("pointer event", [&] { (handler->*method)(event_); });
    }
}

void PointerDispatcher::Run() {
    Input::SetCaptured(GraphicRaycaster::Modal() != nullptr);
    const PointerState& pointer = Input::RawPointer();
    // The exchange stores the new position and returns the old one, so the difference is the
    // movement since the last run.
    event_.delta = pointer.position - std::exchange(event_.position, pointer.position);
    event_.scroll = pointer.wheel;

    if (!pointer.present || !EventSystem::IsOn()) {
        // Cleared before `Release`, so that a press cut short ends without a click.
        event_.hit = nullptr;
        Release();
        Hover(nullptr);
    } else if (pointer.pressed || pointer.released || event_.delta != Vec2(0) || event_.scroll != Vec2(0)) {
        Dispatch(pointer);
    }
}

void PointerDispatcher::Dispatch(const PointerState& pointer) {
    event_.hit = EventSystem::Raycast(pointer.position);
    Hover(event_.hit.Get());
    if (pointer.pressed) {
        Press();
    } else if (event_.delta != Vec2(0)) {
        Drag();
    }
    // Not an alternative to the press: a tap that begins and ends within one frame gets both, in
    // that order.
    if (pointer.released) Release();
    if (event_.scroll != Vec2(0)) Send(NearestListener<IScrollHandler>(event_.hit.Get()), &IScrollHandler::OnScroll);
}

void PointerDispatcher::Hover(Node* hit) {
    // The front of `hovered_` is the innermost node, so comparing it is enough to tell that the
    // hit is unchanged.
    if (hovered_.empty() ? !hit : hit && hovered_.front().Get() == hit) return;

    std::vector<Ref<Node>> entered;
    for (Node* node = hit; node; node = node->ParentNode()) entered.emplace_back(node);
    const std::vector<Ref<Node>> left = std::exchange(hovered_, entered);
    for (const Ref<Node>& node : left) {
        // Ancestors common to both chains get neither event: moving between two siblings leaves
        // their parent hovered. All exits come before the first enter.
        if (std::ranges::count(entered, node) == 0) Send(node, &IPointerExitHandler::OnPointerExit);
    }
    for (const Ref<Node>& node : entered) {
        if (std::ranges::count(left, node) == 0) Send(node, &IPointerEnterHandler::OnPointerEnter);
    }
}

void PointerDispatcher::Press() {
    Node* hit = event_.hit.Get();
    event_.pressPosition = event_.position;
    event_.delta = Vec2(0);

    clicked_ = NearestListener<IPointerClickHandler>(hit);
    dragged_ = NearestListener<IDragHandler>(hit);
    pressed_ = NearestListener<IPointerDownHandler>(hit);
    if (!pressed_) pressed_ = clicked_;
    Send(pressed_, &IPointerDownHandler::OnPointerDown);
    Send(dragged_, &IPotentialDragHandler::OnPotentialDrag);
}

void PointerDispatcher::Drag() {
    if (!dragged_) return;
    if (!event_.dragging) {
        const float threshold = kDragThreshold * static_cast<float>(Screen::Height());
        // Measured from where the press began, so slow movement adds up. On a screen 1080 pixels
        // high the threshold is 10.8 pixels.
        if (glm::distance(event_.position, event_.pressPosition) < threshold) return;
        event_.dragging = true;
        Send(dragged_, &IBeginDragHandler::OnBeginDrag);
        // Dragging a list by a button in it costs the button its click and releases it at once. A
        // node that takes both the drag and the click keeps its click.
        if (clicked_ != dragged_) clicked_ = nullptr;
        if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp);
    }
    Send(dragged_, &IDragHandler::OnDrag);
}

void PointerDispatcher::Release() {
    Send(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp);

    const Ref<Node> clicked = std::exchange(clicked_, nullptr);
    // A click needs the pointer to be over the same target at the end as at the press. Two nulls
    // also match, but `Send` ignores a null target.
    if (clicked.Get() == NearestListener<IPointerClickHandler>(event_.hit.Get())) {
        Send(clicked, &IPointerClickHandler::OnPointerClick);
    }

    const Ref<Node> dragged = std::exchange(dragged_, nullptr);
    // The flag is reset only after the click and the end of the drag are sent, so listeners to
    // both can still see that a drag took place.
    if (event_.dragging) Send(dragged, &IEndDragHandler::OnEndDrag);
    event_.dragging = false;
}

}  // namespace Engine
