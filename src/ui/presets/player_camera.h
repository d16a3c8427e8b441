#pragma once

#include "ui/presets/by_resolution.h"

namespace Orvik {

struct PlayerCameraSetting {
    Vec3 localPosition{0};
    /// In world space.
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 0;
    /// How the field of view goes from the pose before to this one.
    Curve fovCurve = Curve::Linear();

    ENGINE_RECORD(PlayerCameraSetting, (localPosition, rotation, fieldOfView, fovCurve))
};

struct PlayerCameraSettingByScreen {
    float aspect = 0;
    std::vector<PlayerCameraSetting> settings{};

    ENGINE_RECORD(PlayerCameraSettingByScreen, (aspect, settings))
};

/// Moves a perspective camera along a chain of poses. The chain is chosen by the aspect, once.
class PlayerCamera : public ByResolutionList<PlayerCameraSettingByScreen> {
public:
    Ref<Camera> cam;
    int testAdd = 0;
    int testApply = 0;
    /// The place along the chain: 1.5 is halfway from pose 1 to pose 2.
    Reactive<float> progress;

    Ref<Camera> Cam() const override { return cam; }

    void Apply() override { ApplySetting(currentIndex); }
    using ByResolutionList::ApplySetting;
    void ApplySetting(int index);
    void ApplyCurrentByIndex(int index);
    void SetProgress(float place);
    /// The next `Apply` chooses a chain again.
    void Clear() { currentSetting_.reset(); }

    void AddCurrent() override;
    void AddCurrentByIndex(int index);

protected:
    void Register() override;

private:
    void Choose();
    /// Empty while none is chosen.
    std::span<const PlayerCameraSetting> Chain() const;
    void Pose(Vec3 localPosition, Quat rotation, float fieldOfView);

    /// An index into `conditions`.
    std::optional<int> currentSetting_;

    ENGINE_TYPE(PlayerCamera, ByResolutionList, (cam, testAdd, testApply, progress))
};

}  // namespace Orvik
