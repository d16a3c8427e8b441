/*
 * Sorts pointer events into a tap, a left swipe or a right swipe. A press arms the tap, and the
 * start of a drag disarms it and arms the swipe instead. Each result fires its scene event, its
 * scripts and its callback, in that order.
 */
#include "ui/pointer/swift_button.h"

namespace Orvik {

ENGINE_REGISTER(SwiftButton);
ENGINE_REGISTER_METHODS(SwiftButton, Left, Right);

namespace {

void Fire(const SceneEvent& event, const ActionScripts& scripts, const Action& callback) {
    event.Invoke();
    BaseActionScriptListExtensions::StartAction(scripts, 0);
    // Called through a copy, so the callback may replace or clear itself while it runs.
    if (const Action call = callback) call();
}

}  // namespace

void SwiftButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (click_) Fire(onClick2, onClick, ActionOnClick);
}

void SwiftButton::OnBeginDrag(const PointerEvent& event) {
    click_ = false;
    beginDrag_ = true;
    mouseDownPos_ = event.position;
}

void SwiftButton::OnDrag(const PointerEvent& event) {
    if (beginDrag_ && Check(event.position.x - mouseDownPos_.x)) beginDrag_ = false;
}

bool SwiftButton::Check(float offset) {
    // With a distance of 50, an offset of -50 does nothing, and -60 goes right if `natural` is on
    // and left if not.
    if (std::abs(offset) <= snapChangeDistance) return false;
    (offset < 0) == natural ? Right() : Left();
    return true;
}

void SwiftButton::Left() { Fire(onSwiftLeft2, onSwiftLeft, ActionOnSwiftLeft); }
void SwiftButton::Right() { Fire(onSwiftRight2, onSwiftRight, ActionOnSwiftRight); }

}  // namespace Orvik
