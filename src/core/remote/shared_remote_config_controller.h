#pragma once

#include "core/kernel/base_action.h"
#include "core/remote/by_level_collections.h"
#include "core/remote/remote_config_defaults.h"

namespace Orvik {

/// The defaults, the by-level tables and the state of remote configuration, whatever service it comes from.
class SharedRemoteConfigController : public Component {
public:
    using Defaults = std::vector<std::shared_ptr<const BaseRemoteConfigDefault>>;

    /// Raised when a fetch has ended in any way.
    BooleanAction Ready;
    std::shared_ptr<DefaultRemoteDatabase> defaultRemoteDatabase;
    /// These win over the asset's.
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    std::vector<RemoteConfigDefaultByString> defaultConfigs2;

    /// The controller of the host's analytics service; null while there is none.
    static Ref<SharedRemoteConfigController> Current();

    static ConfigFetchStatus FetchStatus();
    /// Raised once, by the first fetch that succeeds.
    static BooleanAction& OnInitialized();

    const FireBaseDefaultSetting& setting() const { return Require(defaultRemoteDatabase).setting; }

    /// Merged on first use.
    const Defaults& AllDefaultConfigs();
    /// Null when the key has no default.
    const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key, bool log = true);
    const BaseRemoteConfigDefault* GetDefault(std::string_view key);

    /// Reads the tables from the keys' texts. One that does not parse is reported and has no rows.
    virtual void ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                    const std::vector<RemoteConfigKey>& stringKeys);
    /// Null before a fetch has succeeded, and for a key that holds no table.
    const IntByLevelCollectionRemote* GetIntCollectionByKey(RemoteConfigKey key) const;
    const StringByLevelCollectionRemote* GetStringCollectionByKey(RemoteConfigKey key) const;

    int GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const;
    std::string GetValueByLevel(RemoteConfigKey collectionKey, int level, const std::string& defaultValue) const;
    /// At the level that analytics last recorded.
    int GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const;
    std::string GetValueByLevel(RemoteConfigKey collectionKey, const std::string& defaultValue) const;

protected:
    static void SetFetchStatus(ConfigFetchStatus status);

private:
    const BaseRemoteConfigDefault* FindDefault(std::string_view key);

    std::optional<Defaults> allDefaultConfigs_;
    std::map<std::string, const BaseRemoteConfigDefault*, std::less<>> defaultsByKey_;
    std::vector<IntByLevelCollectionRemote> listIntCollection_;
    std::vector<StringByLevelCollectionRemote> listStringCollection_;

    ENGINE_TYPE(SharedRemoteConfigController, Component, (defaultRemoteDatabase, defaultConfigs, defaultConfigs2))
};

}  // namespace Orvik
