/*
 * Steps a node towards its target at constant speed until it is within `kNearEnough`, without
 * snapping onto it.
 */
#include "animation/properties/rx_move_towards.h"

#include "animation/core/timed_loop.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr float kNearEnough = 0.1f;

}  // namespace

ENGINE_REGISTER(RxMoveTowards);

Ref<Node> RxMoveTowards::GetTarget() const {
    return targetTransforms ? targetTransforms : ScreenRoot().GetLocation(location);
}

Routine RxMoveTowards::ThisDoAnimate_In() {
    co_await WaitIfPositive(settings.DelayBeforeIn());
    const Ref<Node> target = GetTarget();
    if (!IsPresent(target, "null target")) co_return;

    Node& node = GetNode();
    // Checked anew each frame, since the target may vanish or move while the routine waits; at
    // `speed` 50 a frame of 0.02 s covers 1 unit.
    while (target && glm::distance(node.Position(), target->Position()) > kNearEnough) {
        node.SetPosition(MoveTowards(node.Position(), target->Position(), speed * Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace Orvik
