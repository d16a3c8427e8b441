/*
 * Passes values from whoever rents an item on to what is attached to it: bindings, toggles,
 * actions, a step animator, or a board cell that becomes its position. Nothing here runs by itself
 * on a rent, so the renter makes these calls.
 */
#include "core/pools/pool_items.h"

#include "animation/sequences/rx_step_animator.h"
#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(BasicPoolItem, GenericPoolItem, PoolItemGeneric, PoolItemPoint);

void BasicPoolItem::OnChanged(bool value) { OrvikExtensions::OnChanged(toggles, value); }

void BasicPoolItem::OnChanged(int value) { OrvikExtensions::OnChanged(indexBindings, value); }

void GenericPoolItem::SetParameter(const PointParameter& param) {
    PoolItem::SetParameter(param);
    OrvikExtensions::OnChanged(bindings, param.value);
}

void GenericPoolItem::StartStepAnimation() {
    if (IsPresent(stepAnimator)) stepAnimator->StartAnim2(animatorStep);
}

// The range is kept, so later calls without arguments play it again, even in another rental.
void GenericPoolItem::StartStepAnimation(int from, int to) {
    animatorStep = {from, to};
    StartStepAnimation();
}

void PoolItemGeneric::StartAction() { BaseActionScriptListExtensions::StartAction(actionScripts); }

void PoolItemPoint::SetPoint(Orvik::Point point) {
    point_ = point;
    UpdatePos();
}

// Asks the virtual `Point()`, so an override decides the cell.
void PoolItemPoint::UpdatePos() { GetNode().SetPosition(BaseGameController().GetPos(Point()) + adjustPos); }

}  // namespace Orvik
