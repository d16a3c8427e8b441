/*
 * Lets a fetched remote value replace the stored one at the moment it is read. `Value` is const
 * but may write: it first copies a differing remote value into the preferences, then returns what
 * is stored.
 */
#include "core/preferences/remote_prefs.h"

#include "core/remote/remote_config_controller.h"
#include "core/remote/typed_values.h"
#include "core/utilities/serialization_extensions.h"

namespace Orvik {

ENGINE_REGISTER(PlayerPrefRemoteArrayInt);

namespace {

template <class T>
bool Differs(const T& a, const T& b) {
    return a != b;
}

bool Differs(float a, float b) {
    constexpr float kTolerance = 0.001f;
    return std::abs(a - b) > kTolerance;
}

}  // namespace

template <class T>
PlayerPrefRemote<T>::PlayerPrefRemote(RemoteConfigKey key, T value) : key(EnumName(key)), value(std::move(value)) {}

template <class T>
T PlayerPrefRemote<T>::Value() const {
    if (RemoteConfigController::RemoteHasValue(key)) {
        const std::optional<T> remote = TypedValues::Read<T>(RemoteConfigController::GetValue(key));
        if (remote && Differs(*remote, SavedData())) SetSavedData(*remote);
    }
    return SavedData();
}

template <class T>
T PlayerPrefRemote<T>::SavedData() const {
    return TypedValues::Load(key, value);
}

template <class T>
void PlayerPrefRemote<T>::SetSavedData(const T& data) const {
    TypedValues::Store(key, data);
}

// The members are defined in this source file, so a further value type needs its own line here to
// link.
template struct PlayerPrefRemote<int>;
template struct PlayerPrefRemote<float>;
template struct PlayerPrefRemote<bool>;
template struct PlayerPrefRemote<std::string>;

PlayerPrefRemoteArrayInt::PlayerPrefRemoteArrayInt(RemoteConfigKey key, std::vector<int> defaultValue)
    : PlayerPrefRemoteArrayInt(EnumName(key), std::move(defaultValue)) {}

std::vector<int> PlayerPrefRemoteArrayInt::Value() const {
    using namespace OrvikSerializationExtensions;
    if (RemoteConfigController::FetchStatus() == ConfigFetchStatus::Fetched &&
        RemoteConfigController::RemoteHasValue(key)) {
        const std::string remote = RemoteConfigController::GetValue(key).text;
        // Parsing comes first, so a malformed text never replaces a good one. A remote list equal
        // to the default is not written while nothing is stored.
        if (TryListIntFromString(remote) && remote != Preferences::GetString(key, ToString(defaultValue))) {
            Preferences::SetString(key, remote);
        }
    }
    return SavedData();
}

std::vector<int> PlayerPrefRemoteArrayInt::SavedData() const {
    using namespace OrvikSerializationExtensions;
    return TryListIntFromString(Preferences::GetString(key, ToString(defaultValue))).value_or(defaultValue);
}

}  // namespace Orvik
