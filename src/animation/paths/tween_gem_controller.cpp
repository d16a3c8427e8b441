/*
 * Aims path animators at one node and starts them together, so that currency seems to fly to its
 * counter. `FlyTo` stores the node and runs `StartTween`, which aims and initialises each
 * `RxBezierMove` before the list is played.
 */
#include "animation/paths/tween_gem_controller.h"

#include "animation/core/move_target.h"
#include "animation/paths/rx_bezier_move.h"
#include "ui/screens/location_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(TweenGemController);
ENGINE_REGISTER_METHODS(TweenGemController, StartTween, Test);

Ref<Node> TweenGemController::CounterOf(Quantity quantity, const std::vector<IntTransform>& targetByQuantity) {
    const auto named = std::ranges::find(targetByQuantity, static_cast<int>(quantity), &IntTransform::value);
    // A match settles the matter: if its node is null or outside the interface, the result is
    // null, not the screen's own anchor.
    if (named != targetByQuantity.end())
        return named->value2 && MoveTarget(*named->value2).IsUi() ? named->value2 : nullptr;
    return BaseFrameworkView::ScreenRoot().GetLocation(quantity == Quantity::Diamond ? LocationEnum::Gem
                                                                                     : LocationEnum::Gold);
}

void TweenGemController::StartTween() {
    if ((overrideTarget || overrideLastPoint) && !IsPresent(target, "null target")) return;
    for (const auto& tween : tweens) {
        const Ref<RxBezierMove> mover = tween.As<RxBezierMove>();
        if (!mover) continue;
        if (overrideTarget) mover->SetTarget(target, 0);
        // The path's end is given in this node's own space, so it is converted from the target's
        // present world position.
        if (overrideLastPoint) mover->SetLastPoint(GetNode().InverseTransformPoint(target->Position()));
        mover->Init();
    }
    ForEachPresent(tweens, &BaseRxAnimator::Animator_InThenOut);
}

void TweenGemController::FlyTo(const Ref<Node>& to) {
    GetNode().SetActive(static_cast<bool>(to));
    if (!to) return;
    SetTarget(to);
    StartTween();
}

}  // namespace Orvik
