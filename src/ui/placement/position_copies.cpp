/*
 * Copies positions between interface rectangles and objects of the world, in both directions. One
 * type pushes a marker's position onto an object, once or over a span of frames. Another lays a
 * rectangle over an object through the screen host, and the last moves a list of rectangles to one
 * of two places.
 */
#include "ui/placement/position_copies.h"

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "foundation/scene/coordinates.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ByCameraAdjustScript, CanvasPositionCopyToWorld, CanvasPositionFromWorld3D, RectPosCopyFromWorld);
ENGINE_REGISTER_METHODS(ByCameraAdjustScript, Bind);
ENGINE_REGISTER_METHODS(CanvasPositionCopyToWorld, SetPos);
ENGINE_REGISTER_METHODS(CanvasPositionFromWorld3D, SetPos);

namespace {

// An axis that is off keeps the receiver's own value: from (1, 2, 3) to (7, 8, 9) with y off gives
// (1, 8, 3).
void CopyPosition(const Node& from, Node& to, Bool3 axes) {
    const Vec3 source = from.Position();
    const Vec3 own = to.Position();
    to.SetPosition({axes.value1 ? source.x : own.x, axes.value2 ? source.y : own.y, axes.value3 ? source.z : own.z});
}

}  // namespace

void CanvasPositionCopyToWorld::OnEnable() {
    constexpr float kLayoutSettles = 0.5f;
    if (startOnEnable) After(kLayoutSettles, [this] { SetPos(); });
}

void CanvasPositionCopyToWorld::OnFirstRun() {
    // Only the image goes. The node has to stay, since its position is what gets copied.
    if (const Ref<Image> marker = GetComponent<Image>()) marker->DestroyComponent();
    if (autoStart) Bind();
}

void CanvasPositionCopyToWorld::Bind() {
    constexpr float kShortestTime = 0.1f;
    if (keepUpdateOnStartUntil > kShortestTime) StartFrameRoutine(KeepUpdate(keepUpdateOnStartUntil));
}

Routine CanvasPositionCopyToWorld::KeepUpdate(float time) {
    // Places first and waits afterwards, so a time of 1 with frames of 0.25 seconds places four
    // times.
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        SetPos();
        co_await NextFrame();
    }
}

void CanvasPositionCopyToWorld::SetPos() {
    if (persispectiveCam) return Log::Error("not handler");
    if (IsPresent(copyTo)) CopyPosition(*rectTransform, *copyTo, copy);
}

void CanvasPositionFromWorld3D::SetPosFromTransform(const Ref<Node>& target) {
    if (!IsPresent(target)) return;
    ScreenRoot& host = BaseFrameworkView::ScreenRoot();
    host.UpdateSize();
    rectTransform->SetAnchoredPosition(host.WorldObjectScreenPosition(target->Position()) + offset);
    // The rectangle has moved by now, so the object receives its new position, `offset` included.
    if (!cam) CopyPosition(*rectTransform, *target, copy);
}

void RectPosCopyFromWorld::OnFirstRun() {
    if (setOnStart) Trigger(true);
}

void RectPosCopyFromWorld::Trigger(bool val) {
    // Chosen at the call, so changing `tfOn` or `tfOff` during the delay doesn't redirect this
    // move.
    const Ref<Node> place = val ? tfOn : tfOff;
    if (delay <= 0) return StartAction(place);
    After(delay, [this, place] { StartAction(place); });
}

void RectPosCopyFromWorld::StartAction(const Ref<Node>& tf) {
    if (!tf) return;
    ForEachPresent(targets, [&](Node& target) {
        // Setting the world position lets the engine work out the anchored one, and a kept axis is
        // then put back. With `keepX`, a move from (10, 20) to (300, 400) ends at (10, 400).
        const Vec2 before = target.AnchoredPosition();
        target.SetPosition(tf->Position());
        const Vec2 after = target.AnchoredPosition();
        target.SetAnchoredPosition({keepX ? before.x : after.x, keepY ? before.y : after.y});
        // The world position also brought along the depth of the place, which would lift the
        // rectangle out of its parent's plane.
        OrvikExtensions::SetLocalZ(target, 0);
    });
}

}  // namespace Orvik
