/*
 * Places pooled interface nodes over points of the game's world. A rental first runs the pool's
 * own `OnRent` and then starts the in animators, at once in one type and after a delay in the
 * other. Positions are converted from world to canvas on request and then shifted by `offset`. No
 * frame loop here follows a moving target, so whoever moves it has to ask again.
 */
#include "ui/placement/canvas_pool_items.h"

#include "animation/core/base_rx_animator.h"
#include "animation/counters/tween_display_script.h"
#include "animation/tweens/invoke_script.h"
#include "binding/core/index_binding_script.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/scene/screen_space.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BindFromWorldToCanvasComponent, HealthBar, CoinUiTween, From3DToCanvas);
ENGINE_REGISTER_METHODS(BindFromWorldToCanvasComponent, UpdatePosFromTarget, SetIndex);
ENGINE_REGISTER_METHODS(From3DToCanvas, InvokeStartScripts);

void BindFromWorldToCanvasComponent::OnRent() {
    constexpr float kShortestRental = 0.1f;
    PoolItem::OnRent();
    ForEachPresent(anims, &BaseRxAnimator::Animator_In);
    // Tied to the rental, so a timer left over from an early return can't send back the next one.
    // The limit itself starts no timer: 0.1 stays out, 0.2 returns after 0.2 seconds.
    if (returnAfter > kShortestRental) After(returnAfter, [this] { Return(); }).AddTo(UntilReturned());
}

void BindFromWorldToCanvasComponent::UpdatePos(Vec3 worldPosition) {
    rectTransform->SetAnchoredPosition(FrameworkExtensions::WorldToPositionInCanvas(worldPosition) + offset);
}

void BindFromWorldToCanvasComponent::UpdatePosFromTarget() {
    // Without a target the node stays where it was last put.
    if (IsPresent(target)) UpdatePos(target->Position());
}

void BindFromWorldToCanvasComponent::SetIndex(int index) { OrvikExtensions::OnChanged(indexBindingScripts, index); }

void From3DToCanvas::OnRent() {
    ParameterOnRentPoolItem::OnRent();
    After(delayToAnimIn, [this] { ForEachPresent(rxAnimators, &BaseRxAnimator::Animator_In); }).AddTo(UntilReturned());
}

void From3DToCanvas::InvokeStartScripts() { ForEachPresent(startScripts, &InvokeScript::StartScript); }

void From3DToCanvas::SetPosFromWorld(Vec3 worldPos) {
    // `offset` is added after the conversion, so it counts in canvas units and doesn't shrink with
    // the distance from the camera.
    rectTransform->SetAnchoredPosition(ScreenRoot().WorldObjectScreenPosition(worldPos) + offset);
}

void From3DToCanvas::UpdatePos(const Ref<Camera>& inputCamera, Vec3 worldPosition, Vec2 canvasSize) {
    rectTransform->SetAnchoredPosition(OrvikExtensions::WorldToAnchorPos(inputCamera, worldPosition, canvasSize) +
                                       offset);
}

void From3DToCanvas::Test() { UpdatePos(cam, target3D->Position(), canvas->GetNode().Size()); }
void From3DToCanvas::TestRuntime() { SetPosFromWorld(target3D->Position()); }

}  // namespace Orvik
