#pragma once

#include "core/remote/remote_config_key.h"
#include "foundation/prelude.h"

namespace Orvik {

/// A value that remote configuration may override. Reading it after a fetch stores the remote value under the same key,
/// so later runs begin with that.
template <class T>
struct PlayerPrefRemote {
    std::string key;
    /// The default.
    T value{};

    PlayerPrefRemote() = default;
    PlayerPrefRemote(std::string key, T value) : key(std::move(key)), value(std::move(value)) {}
    PlayerPrefRemote(RemoteConfigKey key, T value);

    T Value() const;

    /// What is stored, else the default.
    T SavedData() const;
    void SetSavedData(const T& data) const;

    T DefaultValueWhenEmpty() const
        requires std::is_same_v<T, std::string>
    {
        T current = Value();
        return current.empty() ? value : current;
    }

    ENGINE_TEMPLATE_TYPE(PlayerPrefRemote, void, (key, value))
};

using PlayerPrefRemoteInt = PlayerPrefRemote<int>;
using PlayerPrefRemoteFloat = PlayerPrefRemote<float>;
using PlayerPrefRemoteBool = PlayerPrefRemote<bool>;
using PlayerPrefRemoteString = PlayerPrefRemote<std::string>;

/// The same for a list, written "1,5,10". It follows only a fetch that succeeded, and ignores a malformed text.
struct PlayerPrefRemoteArrayInt {
    std::vector<int> defaultValue;
    std::string key;

    PlayerPrefRemoteArrayInt() = default;
    PlayerPrefRemoteArrayInt(std::string key, std::vector<int> defaultValue)
        : defaultValue(std::move(defaultValue)), key(std::move(key)) {}
    PlayerPrefRemoteArrayInt(RemoteConfigKey key, std::vector<int> defaultValue);

    std::vector<int> Value() const;
    std::vector<int> SavedData() const;

    ENGINE_RECORD(PlayerPrefRemoteArrayInt, (defaultValue, key))
};

}  // namespace Orvik
