/*
 * Serves the enum and text forms of a key through shared templates. `Fetched` supplies the
 * service's value, and when that does not convert, `CachedOrDefault` finds the key's default
 * object through the current controller and reads it with the cache on. The string getters are
 * written out separately, since for them an empty text is what leads to the fallback.
 */
#include "core/remote/remote_config_helper.h"

#include "core/remote/remote_config_controller.h"

namespace Orvik::RemoteConfigHelper {
namespace {

/// Empty until a fetch has ended.
template <class Key>
RemoteValue Fetched(Key key) {
    // Checking first also avoids the error that `GetValue` logs for an enum key before a fetch has
    // ended.
    return RemoteConfigController::RemoteHasValue(key) ? RemoteConfigController::GetValue(key) : RemoteValue();
}

// The member pointer selects both the reader and the result type. `lookup` is passed on to
// `GetDefault` whole, which is how the string getter adds its `log` flag. Without a controller or
// a default the result is `T()`.
template <class T, class... Lookup>
T CachedOrDefault(T (BaseRemoteConfigDefault::*read)(bool) const, Lookup... lookup) {
    const Ref<SharedRemoteConfigController> controller = SharedRemoteConfigController::Current();
    const BaseRemoteConfigDefault* config = controller ? controller->GetDefault(lookup...) : nullptr;
    return config ? (config->*read)(true) : T();
}

template <class Key>
std::int64_t Int(Key key) {
    if (const auto value = Fetched(key).AsLong()) return *value;
    return CachedOrDefault(&BaseRemoteConfigDefault::GetDefaultInt, key);
}

template <class Key>
double Double(Key key) {
    if (const auto value = Fetched(key).AsDouble()) return *value;
    return CachedOrDefault(&BaseRemoteConfigDefault::GetDefaultFloat, key);
}

template <class Key>
bool Boolean(Key key) {
    if (const auto value = Fetched(key).AsBoolean()) return *value;
    return CachedOrDefault(&BaseRemoteConfigDefault::GetDefaultBoolean, key);
}

}  // namespace

std::int64_t GetValueInt(RemoteConfigKey key) { return Int(key); }
std::int64_t GetValueInt(std::string_view key) { return Int(key); }
double GetValueDouble(RemoteConfigKey key) { return Double(key); }
double GetValueDouble(std::string_view key) { return Double(key); }
bool GetValueBoolean(RemoteConfigKey key) { return Boolean(key); }
bool GetValueBoolean(std::string_view key) { return Boolean(key); }

std::string GetValueString(RemoteConfigKey key, bool log) {
    // `Fetched` alone would also accept a failed fetch.
    if (RemoteConfigController::FetchStatus() == ConfigFetchStatus::Fetched) {
        if (std::string text = Fetched(key).text; !text.empty()) return text;
    }
    return CachedOrDefault(&BaseRemoteConfigDefault::GetDefaultString, key, log);
}

std::string GetValueString(std::string_view key) {
    if (std::string text = Fetched(key).text; !text.empty()) return text;
    return CachedOrDefault(&BaseRemoteConfigDefault::GetDefaultString, key);
}

bool HasKey(std::string_view key) { return RemoteConfigController::RemoteHasValue(key); }

}  // namespace Orvik::RemoteConfigHelper
