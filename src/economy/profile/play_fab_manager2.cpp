/*
 * Loads the local profile, keeps the player's name and avatar index in it, and tells subscribers
 * when either is set. Current and Profile register the service before handing anything out, so the
 * profile is loaded by then.
 */
#include "economy/profile/play_fab_manager2.h"

#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/preferences/player_prefs.h"
#include "foundation/collections/present_entries.h"
#include "sdk/social/facebook_controller.h"

namespace Orvik {

ENGINE_REGISTER(PlayFabManager2);

Ref<PlayFabManager2> PlayFabManager2::Current() {
    const Ref<PlayFabManager2> service = Kernel::ResolveDirty<PlayFabManager2>();
    if (IsPresent(service, "there is no profile service")) service->CheckRegister();
    return service;
}

PlayerPrefInt PlayFabManager2::BoardAvatar() { return PlayerPrefInt("avatar"); }

void PlayFabManager2::Register() {
    SetInitialized(true);
    if (!playerProfile_) playerProfile_ = PlayerProfileModel::Load();
    // Valid indexes run from 0 to totalAvatar - 1: with 8 avatars, 7 is kept and 8 becomes 0. The
    // reset is not saved here.
    if (AvatarInGame() < 0 || AvatarInGame() >= totalAvatar) playerProfile_->avatarIndex = 0;
}

PlayerProfileModel& PlayFabManager2::Profile() {
    CheckRegister();
    return Require(playerProfile_);
}

void PlayFabManager2::UpdateDisplayName(const std::string& displayName) {
    // Subscribers run while the profile still holds the old name, so they must use the value they
    // are given. CustomUpdatedEvent goes out after the save, when the profile can be read.
    onNameChanged.Publish(displayName);
    Profile().displayName = displayName;
    SaveLocal();
    UIDebugLog::Log("The player's display name is now: " + displayName, LogType::Service);
    SubjectController::CustomUpdatedEvent().Publish(CustomUpdateEvent::PlayerProfile);
}

void PlayFabManager2::UpdateAvatarIndex(int index) {
    onAvatarChanged.Publish(index);
    Profile().avatarIndex = index;
    // The simulated board reads its avatar from this separate preference, so both are set
    // together.
    BoardAvatar().SetValue(index);
}

}  // namespace Orvik
