/*
 * Reads and writes single settings through the engine's `Preferences` store, each handle
 * addressing one entry by its key. The int and string handles go to the store on each read, while
 * the long and list handles load it on construction and then answer from their own copy, so a
 * later write through another handle goes unseen there. The int and long setters store first and
 * call `OnChanged` afterwards.
 */
#include "core/preferences/player_prefs.h"

#include "core/utilities/serialization_extensions.h"
#include "engine/storage/preferences.h"

namespace Orvik {

ENGINE_REGISTER_ENUMS(PlayerPrefEnum);

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue) : name_(std::move(name)) {
    if (!HasKey()) Preferences::SetInt(name_, defaultValue);
}

PlayerPrefInt::PlayerPrefInt(PlayerPrefEnum name) : name_("extra_" + EnumName(name)) {}

int PlayerPrefInt::Value() const { return Preferences::GetInt(name_); }

void PlayerPrefInt::SetValue(int value) {
    if (value == Value()) return;
    Preferences::SetInt(name_, value);
    // Calls a copy, so a handler may reassign or clear `OnChanged` while it runs.
    if (const auto onChanged = OnChanged) onChanged(value);
}

void PlayerPrefInt::SetBoolValue(bool value) {
    // Compares truth values, so a stored 5 stays 5 when set to true.
    if (value != BoolValue()) SetValue(value ? 1 : 0);
}

bool PlayerPrefInt::HasKey() const { return Preferences::Has(name_); }

PlayerPrefLong::PlayerPrefLong(std::string name) : name_(std::move(name)) {
    const std::string text = Preferences::GetString(name_);
    if (text.empty()) return;
    const std::optional<std::int64_t> value = ParseLong(text);
    if (!value) {
        const std::string error = fmt::format("the preference {} holds \"{}\", which is not a number", name_, text);
        Log::Error(error);
        throw DataError(error);
    }
    currentValue_ = *value;
}

void PlayerPrefLong::SetValue(std::int64_t value) {
    // An absent entry counts as 0 here, so setting 0 on it stores nothing.
    if (std::exchange(currentValue_, value) == value) return;
    Preferences::SetString(name_, std::to_string(value));
    if (const auto onChanged = OnChanged) onChanged(value);
}

bool PlayerPrefString::Exist() const { return !Preferences::GetString(name_).empty(); }

std::string PlayerPrefString::Value() const { return Preferences::GetString(name_, default_); }

void PlayerPrefString::SetValue(std::string_view value) {
    if (value != Value()) Preferences::SetString(name_, std::string(value));
}

void PlayerPrefString::Clear() { Preferences::Delete(name_); }

// `Get` uses `key` and `defaultValue`, so both must stay declared before `Current`.
PlayerPrefListInt::PlayerPrefListInt(std::string key, std::vector<int> defaultValue)
    : key(std::move(key)), defaultValue(std::move(defaultValue)), Current(Get()) {}

std::vector<int> PlayerPrefListInt::Get() const {
    if (!Preferences::Has(key)) return defaultValue;
    return OrvikSerializationExtensions::TryListIntFromString(Preferences::GetString(key)).value_or(defaultValue);
}

bool PlayerPrefListInt::Contains(int value) const { return std::ranges::find(Current, value) != Current.end(); }

void PlayerPrefListInt::Add(int value) {
    Current.push_back(value);
    Save();
}

bool PlayerPrefListInt::AddDistinct(int value) {
    if (Contains(value)) return false;
    Add(value);
    return true;
}

void PlayerPrefListInt::Remove(int value) {
    // Drops the first match only: removing 3 from 3,5,3 leaves 5,3.
    if (const auto found = std::ranges::find(Current, value); found != Current.end()) Current.erase(found);
    Save();
}

void PlayerPrefListInt::RemoveAll(int value) {
    std::erase(Current, value);
    Save();
}

void PlayerPrefListInt::Save() const { Preferences::SetString(key, OrvikSerializationExtensions::ToString(Current)); }

}  // namespace Orvik
