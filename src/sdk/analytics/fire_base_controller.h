#pragma once

#include "core/kernel/base_action.h"
#include "core/kernel/base_service.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "sdk/analytics/log_parameter.h"
#include "sdk/analytics/log_parameter_value_retriever.h"

namespace Orvik {

class CustomGetTrackingScript;
class RemoteConfigController;

/// The analytics service. It starts analytics and remote configuration, and sends events directly.
///
/// Unlike a record, a direct event is not queued: before analytics is available it is logged as an error and dropped.
class FireBaseController : public BaseService, public StoredLevelAndMode {
public:
    /// Optional.
    Ref<CustomGetTrackingScript> customTrackingScript;
    /// The first run with internet holds the app for up to `timeWait` seconds, until remote values have arrived.
    bool waitFirstTime = false;
    float timeWait = 4;
    bool logCtr = true;
    Ref<RemoteConfigController> remoteConfigController;

    static Engine::DependencyStatus DependencyStatus();
    static bool DependencyStatusAvailable();
    /// A remote fetch has succeeded in this run.
    static bool FireBaseRemoteReady();
    static void SetFireBaseRemoteReady(bool ready);

    /// Absent until the installation's id is known.
    const LogText& FirebaseInstanceId() const { return firebaseInstanceId_; }
    /// Raised once, when the first fetch has ended in any way.
    BooleanAction& RemoteConfigReady() const;
    static Analytics& App();

    void ForceInit() override;

    void LogEvent(const std::string& eventName);
    void LogEvent(EventNameEnum eventName);
    void LogEvent(const std::string& eventName, const LogParameters& parameters);
    void LogEvent(EventNameEnum eventName, const LogParameters& parameters);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue);
    /// Dropped without a word while analytics is not available.
    void LogEvent(const std::string& eventName, const LogParameter& logParameter);
    /// With the back-end's own parameters.
    void LogRawEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

    void SetScreenView(const std::string& screenName, const std::string& screenClass);
    void SetUserLevel(int level, const std::string& mode);
    void SetUserProperty(const std::string& property, const std::string& value);
    void EventEarnVirtualCurrency(const std::string& currency, int amount, const std::string& placement);
    void EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                   const std::string& placement);
    void EventLevelUp(const std::string& character, int level);

    void LogCrash(const std::string& mess);
    void LogCrashException(const std::exception& mess);

    /// The parameters of one step in the life of an ad, with whatever the game's tracking script adds.
    LogParameters GetAdmobParameter(int step, LogParameters input, AdTypeLog adType) const;
    void LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                            const std::string& precision, const std::string& adType, const std::string& currencyCode);

    /// Logs how `operation` ended; true when it completed.
    static bool LogTaskCompletion(const TaskOutcome& task, const std::string& operation);
    void GetIdAsync();

protected:
    void Register() override;

    /// Remote defaults beyond those of the remote-configuration controller.
    virtual RemoteConfig::Values DefaultConfig() const { return {}; }
    /// Runs one frame after remote configuration is ready.
    virtual void OnRemoteFetched() {}
    virtual void InitializeFirebase();

private:
    void OnDependenciesChecked(Engine::DependencyStatus status);
    void OnRemoteConfigReady();
    Routine HoldForRemoteConfig();
    Routine NotifyRemoteFetched();
    Routine RetryQueuedRecords();

    LogText firebaseInstanceId_;

    ENGINE_TYPE(FireBaseController, BaseService,
                (customTrackingScript, waitFirstTime, timeWait, logCtr, remoteConfigController))
};

}  // namespace Orvik
