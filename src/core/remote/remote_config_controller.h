#pragma once

#include "core/remote/shared_remote_config_controller.h"
#include "engine/services/remote_config.h"

namespace Orvik {

/// Talks to the remote-configuration service. The analytics service starts it; everyone else reads through
/// `RemoteConfigHelper` or a `PlayerPrefRemote`.
class RemoteConfigController : public SharedRemoteConfigController {
public:
    /// Hands the service `injectDict` and every default. Of a key that is given twice, the first value holds.
    void SetDefaults(RemoteConfig::Values injectDict = {});
    /// `first` sets the status back to `Fetching`, so that values come from the cache until the fetch has ended.
    void FetchData(bool first) { FetchDataAsync(first); }
    /// The handle ends when the fetch has been dealt with.
    Subscription FetchDataAsync(bool first);
    void InitRemoteConfig(RemoteConfig::Values defaultConfig = {});
    void FetchComplete(RemoteConfig::Outcome outcome);

    /// A fetch has ended, in whatever way, and the service has a value for the key.
    static bool RemoteHasValue(RemoteConfigKey key);
    static bool RemoteHasValue(std::string_view key);
    /// The service's value. This form logs an error when no fetch has ended yet.
    static RemoteValue GetValue(RemoteConfigKey key);
    static RemoteValue GetValue(std::string_view key);

protected:
    void OnAppPause(bool paused) override;

private:
    void TakeFetchedValues(DateTime fetchTime);

    /// The five-minute window of the last refetch.
    int fetchTime_ = 0;

    ENGINE_TYPE(RemoteConfigController, SharedRemoteConfigController, ())
};

}  // namespace Orvik
