#pragma once

#include "core/remote/remote_config_key.h"
#include "foundation/prelude.h"

/// Remote values that depend on the player's level: `{"data":[{"key":1,"value":5},{"key":10,"value":7}]}`.

namespace Orvik {

struct KeyConditionBase {
    /// The first level at which the row applies.
    int key = 0;

    ENGINE_RECORD(KeyConditionBase, (key))
};

template <class T>
struct KeyCondition : KeyConditionBase {
    T value{};

    ENGINE_TEMPLATE_TYPE(KeyCondition, KeyConditionBase, (value))
};

template <class T>
struct ByLevelCollection {
    /// In ascending order of level.
    std::vector<KeyCondition<T>> data;

    /// The value of the last row before the first that begins above `level`.
    T ValueAt(int level, T defaultValue) const {
        for (const KeyCondition<T>& row : data) {
            if (row.key > level) break;
            defaultValue = row.value;
        }
        return defaultValue;
    }

    ENGINE_TEMPLATE_TYPE(ByLevelCollection, void, (data))
};

template <class T>
struct ByLevelCollectionRemote : ByLevelCollection<T> {
    RemoteConfigKey key;

    explicit ByLevelCollectionRemote(RemoteConfigKey key) : key(key) {}
};

using IntKeyCondition = KeyCondition<int>;
using StringByCondition = KeyCondition<std::string>;
using IntByLevelCollection = ByLevelCollection<int>;
using StringByLevelCollection = ByLevelCollection<std::string>;
using IntByLevelCollectionRemote = ByLevelCollectionRemote<int>;
using StringByLevelCollectionRemote = ByLevelCollectionRemote<std::string>;

}  // namespace Orvik
