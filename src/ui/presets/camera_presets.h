#pragma once

#include "ui/presets/by_resolution.h"

namespace Orvik {

/// Zooms the camera on its node by the aspect. `kZoom` is the entry's field that goes into the camera's `kLens`.
template <class Entry, float Entry::* kZoom, float Camera::* kLens>
class CameraZoomByResolution : public NearestByResolution<Entry> {
public:
    /// Also moves the node up or down.
    bool usePos = false;

    using NearestByResolution<Entry>::Apply;
    void Apply(const Entry& entry) override;
    void AddCurrent() override;

protected:
    void OnFirstRun() override;

    ENGINE_TEMPLATE_TYPE(CameraZoomByResolution, NearestByResolution<Entry>, (usePos))
};

struct CameraFovByResolutionCondition {
    float aspect = 0;
    float fov = 0;
    float posY = 0;

    ENGINE_RECORD(CameraFovByResolutionCondition, (aspect, fov, posY))
};

struct CameraSizeByResolutionCondition {
    float aspect = 0;
    float size = 0;
    float posY = 0;

    ENGINE_RECORD(CameraSizeByResolutionCondition, (aspect, size, posY))
};

class CameraFovByResolution
    : public CameraZoomByResolution<CameraFovByResolutionCondition, &CameraFovByResolutionCondition::fov,
                                    &Camera::fieldOfView> {
    ENGINE_TYPE(CameraFovByResolution, CameraZoomByResolution, ())
};

class CameraSizeByResolution
    : public CameraZoomByResolution<CameraSizeByResolutionCondition, &CameraSizeByResolutionCondition::size,
                                    &Camera::orthographicSize> {
    ENGINE_TYPE(CameraSizeByResolution, CameraZoomByResolution, ())
};

}  // namespace Orvik
