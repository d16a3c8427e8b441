/*
 * Reads, sets and tweens a node's position, anchored under a canvas and local elsewhere, so
 * callers handle a single Vec3.
 */
#include "animation/core/move_target.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Orvik {

MoveTarget::MoveTarget(Node& node) : node_(node), isUi_(node.GetComponentInParent<Canvas>()) {}

Vec3 MoveTarget::Position() const { return isUi_ ? Vec3(node_->AnchoredPosition(), 0) : node_->LocalPosition(); }

void MoveTarget::SetPosition(Vec3 position) const {
    if (isUi_) {
        // Depth is dropped under a canvas: (3, 4, 5) reads back as (3, 4, 0).
        node_->SetAnchoredPosition(Vec2(position));
    } else {
        node_->SetLocalPosition(position);
    }
}

Tween MoveTarget::MoveTo(Vec3 position, float seconds) const {
    return isUi_ ? Tweens::AnchoredMove(node_, Vec2(position), seconds) : Tweens::LocalMove(node_, position, seconds);
}

}  // namespace Orvik
