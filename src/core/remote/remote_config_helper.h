#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/remote/remote_config_key.h"

/// Remote values, to be asked for at any time. The answer is the fetched value; else the one that an earlier fetch
/// cached; else the default; else 0, false or the empty text. A fetched text that is not of the asked kind is passed
/// by.
namespace Orvik::RemoteConfigHelper {

std::int64_t GetValueInt(RemoteConfigKey key);
std::int64_t GetValueInt(std::string_view key);
double GetValueDouble(RemoteConfigKey key);
double GetValueDouble(std::string_view key);
bool GetValueBoolean(RemoteConfigKey key);
bool GetValueBoolean(std::string_view key);
/// Unlike the others, this one does not ask the service after a failed fetch. `log` reports a missing default.
std::string GetValueString(RemoteConfigKey key, bool log = true);
std::string GetValueString(std::string_view key);

/// A fetch has ended, in whatever way, and the service has a value for the key.
bool HasKey(std::string_view key);

}  // namespace Orvik::RemoteConfigHelper
