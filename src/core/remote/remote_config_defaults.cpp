/*
 * Gives each remote key a typed default and a preference that remembers its last fetched value.
 * `RemoteText` turns the default into text for the service, `SavePlayerPref` stores what comes
 * back, and the `GetDefault...` readers return that when told to use the cache. `dataType` steers
 * the first two; the readers go by their own type and do not check it.
 */
#include "core/remote/remote_config_defaults.h"

#include "core/remote/remote_config_controller.h"
#include "core/remote/typed_values.h"
#include "engine/scene/assets.h"

namespace Orvik {

ENGINE_REGISTER(BaseRemoteConfigDefault, RemoteConfigDefaultByKey, RemoteConfigDefaultByString, FireBaseDefaultSetting,
                DefaultRemoteDatabase);
ENGINE_REGISTER_ENUMS(RemoteConfigKey, ConfigFetchStatus);

namespace {

template <class T>
T CachedOr(const BaseRemoteConfigDefault& config, bool useCache, const T& value) {
    // The cache has its own prefix: `policy_url` is kept under "remote_value_policy_url".
    return useCache ? TypedValues::Load(config.PlayerPrefKey(), value) : value;
}

template <class T>
void Cache(const BaseRemoteConfigDefault& config) {
    // A value that cannot be read as `T` is not stored, so the earlier cached one stays.
    const std::optional<T> value = TypedValues::Read<T>(RemoteConfigController::GetValue(config.GetKey()));
    if (value) TypedValues::Store(config.PlayerPrefKey(), *value);
}

[[noreturn]] void RejectKind(const BaseRemoteConfigDefault& config) {
    throw std::out_of_range(fmt::format("{} cannot be a remote {}", config.GetKey(), EnumName(config.dataType)));
}

std::vector<int> DefaultMilestones() { return {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}; }

}  // namespace

std::string BaseRemoteConfigDefault::GetDefaultString(bool useCache) const {
    return CachedOr(*this, useCache, defaultString);
}
int BaseRemoteConfigDefault::GetDefaultInt(bool useCache) const { return CachedOr(*this, useCache, defaultInt); }
float BaseRemoteConfigDefault::GetDefaultFloat(bool useCache) const { return CachedOr(*this, useCache, defaultFloat); }
bool BaseRemoteConfigDefault::GetDefaultBoolean(bool useCache) const {
    return CachedOr(*this, useCache, defaultBoolean);
}

std::string BaseRemoteConfigDefault::RemoteText() const {
    switch (dataType) {
        case DataType::String: return defaultString;
        case DataType::Int: return fmt::to_string(defaultInt);
        // The float is widened first, so 0.1f is written as 0.10000000149011612, which reads back
        // as the same float.
        case DataType::Float: return fmt::to_string(DoubleValue());
        case DataType::Boolean: return fmt::to_string(defaultBoolean);
        case DataType::Json: return jsonTextAsset.empty() ? std::string() : Assets::Read(jsonTextAsset);
        default: RejectKind(*this);
    }
}

void BaseRemoteConfigDefault::SavePlayerPref() const {
    // `RemoteHasValue` also holds after a failed fetch, so the status needs its own check.
    if (RemoteConfigController::FetchStatus() != ConfigFetchStatus::Fetched) return;
    if (!RemoteConfigController::RemoteHasValue(GetKey())) return;
    switch (dataType) {
        case DataType::String: return Cache<std::string>(*this);
        case DataType::Int: return Cache<int>(*this);
        case DataType::Float: return Cache<float>(*this);
        case DataType::Boolean: return Cache<bool>(*this);
        // Json is a valid kind but is not cached here, whereas an unsupported kind throws.
        case DataType::Json: return;
        default: RejectKind(*this);
    }
}

std::string RemoteConfigDefaultByKey::GetKey() const { return EnumName(key); }

// These keys are plain text, not members of `RemoteConfigKey`.
FireBaseDefaultSetting::FireBaseDefaultSetting()
    : logLevelStart("log_level_start_array", DefaultMilestones()),
      logInterstitialAdsStart("log_interstitial_ads_start_array", DefaultMilestones()) {}

void DefaultRemoteDatabase::Copy() {
    for (const RemoteConfigDefaultByKey& config : Require(other).defaultConfigs) {
        // The check sees rows just added, so a key listed twice in `other` is copied once, with
        // its first default.
        if (!HasDefaultFor(defaultConfigs, config.key)) defaultConfigs.push_back(config);
    }
}

bool HasDefaultFor(const std::vector<RemoteConfigDefaultByKey>& defaults, RemoteConfigKey key) {
    return std::ranges::find(defaults, key, &RemoteConfigDefaultByKey::key) != defaults.end();
}

}  // namespace Orvik
