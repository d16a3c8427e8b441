#pragma once

#include "engine/services/remote_config.h"
#include "engine/storage/preferences.h"
#include "foundation/prelude.h"

/// How each kind of remote value is read from the service and kept in the preferences.
namespace Orvik::TypedValues {

/// Nothing when the text is not of that kind, or the number does not fit.
template <class T>
std::optional<T> Read(const RemoteValue& value) {
    if constexpr (std::is_same_v<T, int>) {
        return ParseInt(value.text);
    } else if constexpr (std::is_same_v<T, float>) {
        const std::optional<double> number = value.AsDouble();
        if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(*number);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.AsBoolean();
    } else {
        return value.text;
    }
}

inline int Load(std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); }
inline float Load(std::string_view key, float fallback) { return Preferences::GetFloat(key, fallback); }
inline bool Load(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback) != 0; }
inline std::string Load(std::string_view key, const std::string& fallback) {
    return Preferences::GetString(key, fallback);
}

inline void Store(std::string_view key, int value) { Preferences::SetInt(key, value); }
inline void Store(std::string_view key, float value) { Preferences::SetFloat(key, value); }
inline void Store(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
inline void Store(std::string_view key, const std::string& value) { Preferences::SetString(key, value); }

}  // namespace Orvik::TypedValues
