#pragma once

#include "foundation/prelude.h"

namespace Orvik {

namespace SdkExtenstions {

bool HasDuplicate(std::span<const int> values);
/// Marks an asset as changed for an editor; in the app it does nothing.
inline void SetDirty(const Reflected& /*asset*/) {}
/// Raises `std::out_of_range` for an empty text.
std::string LowercaseFirstLetter(std::string text);

/// Whole days since 1970-01-01.
int GetEpochDate(DateTime date);
int GetEpochDate(Vec3Int dayMonthYear);
/// Of today's local date.
int GetEpochDate();

}  // namespace SdkExtenstions

namespace VostrelExtenstions {

/// How the ad network knows a test device: the MD5 of the device's identifier, in lower-case hexadecimal.
std::string GetAdmobTestDeviceID();
/// Stores that identifier for the ads service, or removes it.
void SetTestDeviceAdmob(bool remove);

}  // namespace VostrelExtenstions

namespace Korrin::Util {

inline constexpr std::string_view AUTO_ID_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr int AUTO_ID_LENGTH = 24;

/// The time in Unix milliseconds, a dash and an `_AutoId`.
std::string generateKorrinUserID();
/// `AUTO_ID_LENGTH` characters drawn from `AUTO_ID_ALPHABET`.
std::string _AutoId();

}  // namespace Korrin::Util
}  // namespace Orvik
