/*
 * Runs a canvas item's handlers at the moment that `startActionWhen` picks: on rent, after a
 * delay, or once its animations have finished. The last case is set up in `StartAnimating`, so it
 * needs `animateOnRent` or a call from outside. `SetParameter` gives each handler its own copy,
 * which a new rent does not clear.
 */
#include "core/pools/world_to_canvas_pool_item.h"

#include "animation/core/base_rx_animator.h"
#include "core/saves/reactive_player_data.h"
#include "foundation/scene/screen_space.h"

namespace Orvik {

ENGINE_REGISTER(ParameterHandlerScript, ParamaterHandler_ClaimProduct, WorldToCanvasPoolItem);

void ParamaterHandler_ClaimProduct::DoAction() {
    ParameterHandlerScript::DoAction();
    PlayerData().Claim(product.AlterAmount(parameters.value));
}

void WorldToCanvasPoolItem::OnRent() {
    PoolItem::OnRent();
    // This runs before the rent returns, so the handlers can use a parameter set in `beforeRent`,
    // but not one set on the rented item afterwards.
    if (startActionWhen == StartActionWhen::OnRent) Action();
    if (startActionWhen == StartActionWhen::AfterTime) After(delayAction, [this] { Action(); }).AddTo(UntilReturned());
    if (animateOnRent) StartAnimating();
}

void WorldToCanvasPoolItem::SetParameter(const PointParameter& param) {
    PoolItem::SetParameter(param);
    ForEachPresent(handlers, [&](ParameterHandlerScript& handler) { handler.SetParameter(param); });
}

void WorldToCanvasPoolItem::SetPosFromWorld(Vec3 worldPosition) {
    GetNode().SetAnchoredPosition(FrameworkExtensions::WorldToPositionInCanvas(worldPosition));
}

void WorldToCanvasPoolItem::Action() { BaseActionScriptListExtensions::StartAction(handlers); }

void WorldToCanvasPoolItem::StartAnimating() {
    if (startActionWhen != StartActionWhen::WhenFinishAnim) return ForEachPresent(anims, &BaseRxAnimator::Animator_In);

    std::vector<Completion> entries;
    ForEachPresent(anims, [&](BaseRxAnimator& anim) { entries.push_back(anim.IO_AnimatorIn()); });
    // Tied to the rental too, so an item that is returned midway does not run its handlers later.
    Completion::All(std::move(entries)).Subscribe([this] { Action(); }).AddTo(*this).AddTo(UntilReturned());
}

}  // namespace Orvik
