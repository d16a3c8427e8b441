/*
 * Sets a camera's field of view or orthographic size from the entry nearest to the aspect, and
 * records the present value back into an entry. One template serves both, with the entry's field
 * and the camera's field given as member pointers.
 */
#include "ui/presets/camera_presets.h"

#include "devtools/fps_debug_controller.h"
#include "foundation/scene/coordinates.h"
#include "ui/presets/canvas_presets.h"

namespace Orvik {

template <class Entry, float Entry::* kZoom, float Camera::* kLens>
void CameraZoomByResolution<Entry, kZoom, kLens>::Apply(const Entry& entry) {
    const Ref<Camera> camera = this->template GetComponent<Camera>();
    if (!IsPresent(camera)) return;
    (*camera).*kLens = entry.*kZoom;
    // Shows the aspect that picked the entry beside that of the camera being changed, since
    // `Cam()` may be a different camera.
    FpsDebugController::message() =
        fmt::format("{}/ CameraAspect{}/{}/{}", this->Aspect(), camera->Aspect(), entry.aspect, entry.*kZoom);
    if (usePos) OrvikExtensions::SetLocalY(this->GetNode(), entry.posY);
}

template <class Entry, float Entry::* kZoom, float Camera::* kLens>
void CameraZoomByResolution<Entry, kZoom, kLens>::AddCurrent() {
    this->AddCurrentToOthers();
    const Ref<Camera> camera = this->Cam();
    if (!IsPresent(camera)) return;
    // With an entry at 1.7778, an aspect of 1.7775 overwrites it, being less than 0.001 away,
    // while 1.6 adds a new one.
    Entry& entry = this->EntryToRecord();
    entry.*kZoom = (*camera).*kLens;
    // Recorded even while `usePos` is off, so turning it on later uses these heights.
    entry.posY = this->GetNode().LocalPosition().y;
}

template <class Entry, float Entry::* kZoom, float Camera::* kLens>
void CameraZoomByResolution<Entry, kZoom, kLens>::OnFirstRun() {
    for (const Ref<ByResolution>& other : this->others) {
        if (other.As<CanvasScalerByResolution>()) Log::Error("remove this, cause conflict");
    }
    NearestByResolution<Entry>::OnFirstRun();
}

// The template's bodies are in this source file, so each pairing in use must be instantiated here,
// or other files would fail to link.
template class CameraZoomByResolution<CameraFovByResolutionCondition, &CameraFovByResolutionCondition::fov,
                                      &Camera::fieldOfView>;
template class CameraZoomByResolution<CameraSizeByResolutionCondition, &CameraSizeByResolutionCondition::size,
                                      &Camera::orthographicSize>;

ENGINE_REGISTER(CameraFovByResolutionCondition, CameraSizeByResolutionCondition, CameraFovByResolution,
                CameraSizeByResolution);

}  // namespace Orvik
