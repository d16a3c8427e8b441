/*
 * Keeps the player's level and mode in preferences; `FireBaseController::SetUserLevel` writes both
 * through these setters. The mode reads as `kClassicMode` until one is stored.
 */
#include "sdk/analytics/log_parameter_value_retriever.h"

#include "engine/storage/preferences.h"
#include "sdk/analytics/analytics_names.h"

namespace Orvik {

namespace {
// Changing either key would cut existing installs off from their stored values.
constexpr char kLevelKey[] = "user_property_level";
constexpr char kModeKey[] = "user_property_mode";
}  // namespace

int StoredLevelAndMode::UserPropertyLevel() { return Preferences::GetInt(kLevelKey); }
void StoredLevelAndMode::SetUserPropertyLevel(int level) { Preferences::SetInt(kLevelKey, level); }
std::string StoredLevelAndMode::UserPropertyMode() { return Preferences::GetString(kModeKey, kClassicMode); }
void StoredLevelAndMode::SetUserPropertyMode(const std::string& mode) { Preferences::SetString(kModeKey, mode); }

}  // namespace Orvik
