#pragma once

#include "core/preferences/remote_prefs.h"
#include "foundation/records/data_type.h"

namespace Orvik {

/// The default of one remote key, and the cache of the value last fetched for it.
class BaseRemoteConfigDefault : public Reflected {
public:
    /// Says which of the fields below is the default.
    DataType dataType = DataType::String;
    std::string defaultString;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBoolean = false;
    /// The asset whose whole text is the default of a `Json` key: "data/events.json".
    std::string jsonTextAsset;

    virtual std::string GetKey() const = 0;
    std::string PlayerPrefKey() const { return "remote_value_" + GetKey(); }

    const std::string& StringValue() const { return defaultString; }
    std::int64_t LongValue() const { return defaultInt; }
    double DoubleValue() const { return defaultFloat; }
    bool BooleanValue() const { return defaultBoolean; }
    const std::string& DefaultStringValue() const { return StringValue(); }
    std::int64_t DefaultLongValue() const { return LongValue(); }
    double DefaultDoubleValue() const { return DoubleValue(); }
    bool DefaultBooleanValue() const { return BooleanValue(); }

    std::string GetDefaultString(bool useCache) const;
    int GetDefaultInt(bool useCache) const;
    float GetDefaultFloat(bool useCache) const;
    bool GetDefaultBoolean(bool useCache) const;

    /// The default as the service is given it. This and `SavePlayerPref` raise `std::out_of_range` for a kind that has
    /// no remote form.
    std::string RemoteText() const;
    /// Caches the service's value, after a fetch that succeeded.
    void SavePlayerPref() const;

protected:
    BaseRemoteConfigDefault() = default;
    explicit BaseRemoteConfigDefault(int value) : dataType(DataType::Int), defaultInt(value) {}
    explicit BaseRemoteConfigDefault(float value) : dataType(DataType::Float), defaultFloat(value) {}
    explicit BaseRemoteConfigDefault(bool value) : dataType(DataType::Boolean), defaultBoolean(value) {}
    explicit BaseRemoteConfigDefault(std::string value) : defaultString(std::move(value)) {}
    explicit BaseRemoteConfigDefault(const char* value) : defaultString(value) {}

    ENGINE_TYPE(BaseRemoteConfigDefault, Reflected,
                (dataType, defaultString, defaultInt, defaultFloat, defaultBoolean, jsonTextAsset))
};

class RemoteConfigDefaultByKey : public BaseRemoteConfigDefault {
public:
    RemoteConfigKey key{};

    RemoteConfigDefaultByKey() = default;
    template <class T>
    RemoteConfigDefaultByKey(RemoteConfigKey key, T value) : BaseRemoteConfigDefault(std::move(value)), key(key) {}

    std::string GetKey() const override;

    ENGINE_TYPE(RemoteConfigDefaultByKey, BaseRemoteConfigDefault, (key))
};

class RemoteConfigDefaultByString : public BaseRemoteConfigDefault {
public:
    std::string key;

    RemoteConfigDefaultByString() = default;
    template <class T>
    RemoteConfigDefaultByString(std::string key, T value)
        : BaseRemoteConfigDefault(std::move(value)), key(std::move(key)) {}

    std::string GetKey() const override { return key; }

    ENGINE_TYPE(RemoteConfigDefaultByString, BaseRemoteConfigDefault, (key))
};

/// The levels, and the counts of interstitials, that analytics reports as milestones.
struct FireBaseDefaultSetting {
    PlayerPrefRemoteArrayInt logLevelStart;
    PlayerPrefRemoteArrayInt logInterstitialAdsStart;

    FireBaseDefaultSetting();

    const PlayerPrefRemoteArrayInt& LogLevelStart() const { return logLevelStart; }
    const PlayerPrefRemoteArrayInt& LogInterstitialAdsStart() const { return logInterstitialAdsStart; }

    ENGINE_RECORD(FireBaseDefaultSetting, (logLevelStart, logInterstitialAdsStart))
};

class DefaultRemoteDatabase : public DataAsset {
public:
    FireBaseDefaultSetting setting;
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    /// The keys that hold by-level tables.
    std::vector<RemoteConfigKey> listIntCollectionKeys;
    std::vector<RemoteConfigKey> listStringCollectionKeys;
    std::shared_ptr<DefaultRemoteDatabase> other;

    /// Adds the defaults of `other` for the keys that have none here.
    void Copy();

    ENGINE_TYPE(DefaultRemoteDatabase, DataAsset,
                (setting, defaultConfigs, listIntCollectionKeys, listStringCollectionKeys, other))
};

/// Whether one of the defaults is for that key.
bool HasDefaultFor(const std::vector<RemoteConfigDefaultByKey>& defaults, RemoteConfigKey key);

}  // namespace Orvik
