/*
 * Collects independent helpers for duplicate checks, day numbers, an ad test identifier and random
 * user ids. The day-number overloads all end in the one that subtracts the Unix epoch. Only the ad
 * helper leaves something behind: it logs the identifier and writes or clears a stored preference.
 */
#include "core/utilities/sdk_extensions.h"

#include <md5.h>

#include "core/logging/ui_debug_log.h"
#include "core/preferences/player_prefs.h"
#include "engine/device/system.h"

namespace Orvik {

namespace SdkExtenstions {

bool HasDuplicate(std::span<const int> values) {
    // Sorting a copy puts equal values side by side and leaves the caller's order alone: 3, 1, 3
    // becomes 1, 3, 3.
    std::vector<int> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) != sorted.end();
}

std::string LowercaseFirstLetter(std::string text) {
    if (text.empty()) throw std::out_of_range("an empty text has no first letter");
    return text.replace(0, 1, ToLower(text.substr(0, 1)));
}

int GetEpochDate(DateTime date) { return (date - DateTime::UnixEpoch()).Days(); }
// `DateTime` takes the year first, so the parts are reversed: (2, 1, 1970) is 2 January and gives
// 1.
int GetEpochDate(Vec3Int dayMonthYear) {
    return GetEpochDate(DateTime(dayMonthYear.z, dayMonthYear.y, dayMonthYear.x));
}
int GetEpochDate() { return GetEpochDate(DateTime::Today()); }

}  // namespace SdkExtenstions

namespace VostrelExtenstions {

std::string GetAdmobTestDeviceID() {
    const std::string id = System::DeviceId();
    char digest[MD5_DIGEST_STRING_LENGTH];
    // The returned string copies the local buffer before it goes out of scope.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(id.data()), id.size(), digest);
}

void SetTestDeviceAdmob(bool remove) {
    // Stored in upper case, unlike the value the getter returns.
    const std::string id = ToUpper(GetAdmobTestDeviceID());
    UIDebugLog::Log(id, LogType::Service);

    PlayerPrefString stored(EnumName(PlayerPrefEnum::test_device_id));
    if (remove) {
        stored.Clear();
    } else {
        stored.SetValue(id);
    }
}

}  // namespace VostrelExtenstions

namespace Korrin::Util {

std::string generateKorrinUserID() {
    constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
    // Integer division drops the part below a millisecond.
    return fmt::format("{}-{}", (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / kTicksPerMillisecond, _AutoId());
}

std::string _AutoId() {
    std::string id(AUTO_ID_LENGTH, ' ');
    for (char& character : id) character = AUTO_ID_ALPHABET[Random::Range(0, Count(AUTO_ID_ALPHABET))];
    return id;
}

}  // namespace Korrin::Util
}  // namespace Orvik
