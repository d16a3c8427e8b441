/*
 * Takes remote configuration from defaults to usable values. `InitRemoteConfig` hands over the
 * defaults before it starts the fetch, and `FetchComplete` then sets the shared status and, if the
 * service reports success, activates and caches the values. `Ready` is signalled after success and
 * failure alike. Pausing the app can start another fetch.
 */
#include "core/remote/remote_config_controller.h"

#include "core/kernel/kernel.h"
#include "engine/services/services.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"

namespace Orvik {

ENGINE_REGISTER(RemoteConfigController);

namespace {

constexpr float kRefetchWindowSeconds = 300;

RemoteConfig& Service() { return Services::Get<RemoteConfig>(); }

bool FetchHasEnded() {
    const ConfigFetchStatus status = RemoteConfigController::FetchStatus();
    return status == ConfigFetchStatus::Fetched || status == ConfigFetchStatus::FetchedFail;
}

void LogFailure(const RemoteConfig::FetchInfo& info) {
    if (info.failureReason == RemoteConfig::FailureReason::Throttled) {
        Log::Info("Fetch throttled until " + info.throttledUntil.ToIso());
    } else if (info.failureReason == RemoteConfig::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

}  // namespace

void RemoteConfigController::SetDefaults(RemoteConfig::Values injectDict) {
    for (const auto& config : AllDefaultConfigs()) {
        // `emplace` leaves an existing entry alone, so an injected key that also has a configured
        // default is logged as a duplicate too.
        const bool isNew = injectDict.emplace(config->GetKey(), RemoteValue{config->RemoteText()}).second;
        if (!isNew) Log::Error("duplicate key " + config->GetKey());
    }
    Service().SetDefaults(std::move(injectDict));
}

Subscription RemoteConfigController::FetchDataAsync(bool first) {
    // A later fetch leaves the status as it is, so values already fetched stay readable meanwhile.
    if (first) SetFetchStatus(ConfigFetchStatus::Fetching);
    // Disposing the handle runs an empty action; it only marks the fetch as under way. That
    // happens after `FetchComplete`, so whoever waits on it finds the status already updated.
    const Subscription underWay = Subscription::OnDispose([] {}).AddTo(*this);
    Service().Fetch(WhileAlive([this, underWay](RemoteConfig::Outcome outcome) {
        Guarded("remote fetch", [&] { FetchComplete(outcome); });
        underWay.Dispose();
    }));
    return underWay;
}

void RemoteConfigController::InitRemoteConfig(RemoteConfig::Values defaultConfig) {
    SetDefaults(std::move(defaultConfig));
    FetchDataAsync(true);
}

// The status must be set before the values are taken, because `SavePlayerPref` returns at once
// unless it is `Fetched`. A cancelled fetch leaves the status unchanged.
void RemoteConfigController::FetchComplete(RemoteConfig::Outcome outcome) {
    switch (outcome) {
        case RemoteConfig::Outcome::Cancelled: Log::Info("Fetch canceled."); break;
        case RemoteConfig::Outcome::Faulted:
            Log::Info("Fetch encountered an error.");
            SetFetchStatus(ConfigFetchStatus::FetchedFail);
            break;
        case RemoteConfig::Outcome::Completed:
            Log::Info("Fetch completed successfully!");
            SetFetchStatus(ConfigFetchStatus::Fetched);
            break;
    }

    switch (const RemoteConfig::FetchInfo info = Service().Info(); info.lastFetchStatus) {
        case RemoteConfig::FetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        case RemoteConfig::FetchStatus::Failure: LogFailure(info); break;
        case RemoteConfig::FetchStatus::Success: TakeFetchedValues(info.fetchTime); break;
    }

    Ready.Invoke(true);
    if (const auto attribution = Kernel::ResolveDirty<AppFlyerController>()) attribution->SendEvent("LaunchApp");
    Kernel::kernel()->fireBase->LogEvent(EventNameEnum::app_loading);
}

void RemoteConfigController::TakeFetchedValues(DateTime fetchTime) {
    Service().Activate();
    FireBaseController::SetFireBaseRemoteReady(true);
    // Listeners run before the loop below, while the cached preferences still hold the earlier
    // values.
    OnInitialized().Invoke(true);
    OnInitialized().Destroy();

    for (const auto& config : AllDefaultConfigs()) config->SavePlayerPref();
    Log::Info(fmt::format("Remote data loaded and ready (last fetch time {}).", fetchTime.ToIso()));

    const DefaultRemoteDatabase& defaults = Require(defaultRemoteDatabase, "defaultRemoteDatabase is not set");
    ResolveDataByLevel(defaults.listIntCollectionKeys, defaults.listStringCollectionKeys);
}

bool RemoteConfigController::RemoteHasValue(RemoteConfigKey key) { return RemoteHasValue(EnumName(key)); }

bool RemoteConfigController::RemoteHasValue(std::string_view key) {
    return FetchHasEnded() && !GetValue(key).text.empty();
}

RemoteValue RemoteConfigController::GetValue(RemoteConfigKey key) {
    if (!FetchHasEnded()) Log::Error("don't call if not initialized'");
    return GetValue(EnumName(key));
}

RemoteValue RemoteConfigController::GetValue(std::string_view key) { return Service().GetValue(key); }

void RemoteConfigController::OnAppPause(bool paused) {
    // Windows are fixed slices of the clock: 700 s falls in window 2, and after a fetch there the
    // next pause that fetches is at 900 s or later. Window 0 never exceeds the initial
    // `fetchTime_`, so pauses in the first 300 s fetch nothing.
    const int window = FloorToInt(Time::RealNow() / kRefetchWindowSeconds);
    if (!paused || window <= fetchTime_) return;
    fetchTime_ = window;
    // Until values have been taken once, a refetch counts as the first and resets the status.
    FetchDataAsync(!FireBaseController::FireBaseRemoteReady());
}

}  // namespace Orvik
