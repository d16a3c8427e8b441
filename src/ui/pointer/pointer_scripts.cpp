/*
 * Turns pointer events into a held state, and moves a cursor picture with the pointer. `onHold`
 * follows press and release, and `onHoldValid` is derived from it and the valid flag, whichever of
 * the two changes.
 */
#include "ui/pointer/pointer_scripts.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(BasePointerScript, OnImageHoldScript, MouseScriptAlwaysOn);
ENGINE_REGISTER_METHODS(BasePointerScript, SetValid);

void BasePointerScript::OnFirstRun() {
    onHoldValid.Init();
    // Comes second because its callback writes to `onHoldValid`, which must be set up by then.
    onHold.Init([this](bool held) { onHoldValid.Set(held && valid_); });
}

void BasePointerScript::SetValid(bool val) {
    valid_ = val;
    onHoldValid.Set(val && onHold.Value());
}

void BasePointerScript::OnPointerDown(const PointerEvent& /*event*/) {
    // Set before the click is published, so a subscriber already finds the node held.
    onHold.Set(true);
    OnClick.Publish();
}

void MouseScriptAlwaysOn::OnCreate() {
    GetNode().SetAnchors(Vec2(0), Vec2(0));
    GetNode().SetActive(false);
}

void MouseScriptAlwaysOn::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Vec2 point = Input::PointerPosition();
    if (type == 0) {
        const Vec3 world = camera->ScreenToWorldPoint(Vec3(point, camera->nearClipPlane));
        point = Vec2(camera->WorldToScreenPoint(world));
    }
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    // The pointer is in screen pixels and the anchored position in canvas units: at a scale factor
    // of 2, pixel 200 becomes 100.
    GetNode().SetAnchoredPosition(canvas ? point / canvas->ScaleFactor() : point);
    if (img) img->sprite = Input::PointerHeld() ? on : off;
}

}  // namespace Orvik
