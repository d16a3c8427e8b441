/*
 * Keeps the player's profile as one JSON string in the preferences, and makes up a name when none
 * can be read from there.
 */
#include "economy/profile/profile_records.h"

#include "engine/device/system.h"
#include "engine/storage/preferences.h"

namespace Orvik {
namespace {

constexpr std::string_view kProfileKey = "PlayerProfileModel";
constexpr int kDeviceIdDigits = 10;

}  // namespace

ENGINE_REGISTER(PlayerProfileModel, ProfileData, UserInfo, LeaderBoardData);

PlayerProfileModel PlayerProfileModel::Load() {
    if (const auto stored = FromJson<PlayerProfileModel>(Preferences::GetString(kProfileKey))) return *stored;
    const std::string_view name = Names[Random::Range(0, Count(Names))];
    // Up to ten characters of the device id follow the drawn name; substr takes fewer when the id
    // is shorter.
    return {.displayName = std::string(name) + System::DeviceId().substr(0, kDeviceIdDigits)};
}

void PlayerProfileModel::Save() const { Preferences::SetString(kProfileKey, ToJson(*this)); }

}  // namespace Orvik
