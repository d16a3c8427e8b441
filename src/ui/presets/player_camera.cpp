/*
 * Poses a camera from a chain of settings, either at one numbered pose or blended between two
 * neighbours. The chain belongs to the entry nearest to the aspect and is remembered until
 * cleared. Moving by progress needs a chosen chain, while applying by index chooses one if there
 * is none.
 */
#include "ui/presets/player_camera.h"

#include "core/logging/ui_debug_log.h"
#include "foundation/collections/present_entries.h"
#include "ui/presets/transform_config_data.h"

namespace Orvik {

ENGINE_REGISTER(PlayerCameraSetting, PlayerCameraSettingByScreen, PlayerCamera);
// `ApplySetting` is overloaded, so the cast is needed to say which one is registered.
ENGINE_REGISTER_METHODS(PlayerCamera, ApplyCurrentByIndex, SetProgress, Clear, AddCurrentByIndex) &&
    RegisterMethod<PlayerCamera>("ApplySetting", static_cast<void (PlayerCamera::*)(int)>(&PlayerCamera::ApplySetting));

void PlayerCamera::Register() {
    // Chosen before subscribing, because `SetProgress` does nothing without a chain.
    Choose();
    progress.Subscribe([this](float place) { SetProgress(place); }).AddTo(*this);
}

void PlayerCamera::ApplySetting(int index) {
    if (!currentSetting_) Choose();
    const auto chain = Chain();
    if (HasIndex(chain, index)) Pose(chain[index].localPosition, chain[index].rotation, chain[index].fieldOfView);
}

void PlayerCamera::ApplyCurrentByIndex(int index) {
    currentIndex = index;
    Apply();
}

void PlayerCamera::SetProgress(float place) {
    const auto chain = Chain();
    if (chain.empty()) return;

    const int last = Count(chain) - 1;
    // With three poses, place 1.5 gives leg 1 and t 0.5. Place 2 is held to leg 1 with t 1, which
    // lands on the last pose. A single pose gives leg 0 with both ends the same.
    const int leg = Clamp(FloorToInt(place), 0, std::max(last - 1, 0));
    const PlayerCameraSetting& from = chain[leg];
    const PlayerCameraSetting& to = chain[std::min(leg + 1, last)];
    const float t = place - static_cast<float>(leg);
    Pose(Lerp(from.localPosition, to.localPosition, t), BlendRotations(from.rotation, to.rotation, t),
         Lerp(from.fieldOfView, to.fieldOfView, to.fovCurve.Evaluate(t)));
}

void PlayerCamera::AddCurrent() {
    AddCurrentToOthers();
    if (!IsPresent(cam)) return;

    const PlayerCameraSetting pose{cam->GetNode().LocalPosition(), cam->GetNode().Rotation(), cam->fieldOfView};
    // `currentIndex` picks the pose to overwrite. An index that the chain lacks appends instead: 5
    // on a chain of two poses records pose 2.
    std::vector<PlayerCameraSetting>& chain = EntryToRecord().settings;
    (HasIndex(chain, currentIndex) ? chain[currentIndex] : chain.emplace_back()) = pose;
}

void PlayerCamera::AddCurrentByIndex(int index) {
    currentIndex = index;
    AddCurrent();
}

void PlayerCamera::Choose() {
    const PlayerCameraSettingByScreen* nearest = NearestCondition();
    if (!nearest) return UIDebugLog::LogError("not found any setting", LogType::Service);
    // Kept as an index because recording may grow `conditions` and move its entries, which would
    // leave a pointer dangling.
    currentSetting_ = static_cast<int>(nearest - conditions.data());
}

// The span looks into the entry's own vector, so it must not be held across a recording.
std::span<const PlayerCameraSetting> PlayerCamera::Chain() const {
    if (!currentSetting_) return {};
    return conditions.at(*currentSetting_).settings;
}

void PlayerCamera::Pose(Vec3 localPosition, Quat rotation, float fieldOfView) {
    if (!IsPresent(cam)) return;
    cam->GetNode().SetLocalPosition(localPosition);
    cam->GetNode().SetRotation(rotation);
    cam->fieldOfView = fieldOfView;
}

}  // namespace Orvik
