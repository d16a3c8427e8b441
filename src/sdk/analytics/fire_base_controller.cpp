/*
 * Brings up analytics and remote configuration, and is the direct route for events, user
 * properties and crash reports. `Register` starts the dependency check; its answer is stored for
 * the run, starts the retries of queued records and, if analytics is available, leads to
 * `InitializeFirebase`. That logs the opening events, raises the tracker's ready flag, starts
 * remote configuration and asks for the installation id. The `LogEvent` overloads consult the
 * stored status first and drop the event if it is not available. `ForceInit` may hold the service
 * uninitialized until remote values arrive or a time limit passes.
 */
#include "sdk/analytics/fire_base_controller.h"

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/preferences/player_prefs.h"
#include "core/remote/remote_config_controller.h"
#include "engine/services/services.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/tracking_helper.h"
#include "sdk/analytics/tracking_script.h"

namespace Orvik {

ENGINE_REGISTER(FireBaseController);

namespace {

namespace Tracker = Vostrel::VostrelAnalyticTracker;

constexpr int kQueueRetries = 5;
constexpr float kQueueRetrySeconds = 5;
constexpr float kHoldTailSeconds = 0.1f;

struct AnalyticsState {
    // Starts as unavailable, so events sent before the dependency check has answered are dropped.
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool remoteReady = false;
};

/// Some operations have always put a blank between the complaint and the time.
enum class Complaint { Joined, Spaced };

// The gate for direct calls, which also logs the refusal. At time 12.5 the joined form ends in
// `event12.5` and the spaced form in `event 12.5`.
bool CheckAvailable(Complaint complaint = Complaint::Joined) {
    if (FireBaseController::DependencyStatusAvailable()) return true;
    Log::Error(
        fmt::format("Firebase Not ready to log event{}{}", complaint == Complaint::Spaced ? " " : "", Time::Now()));
    return false;
}

/// True the first time on this install.
bool TakeOnce(std::string flagName) {
    // The flag is set before the caller acts on the answer, so a second call gives false even if
    // the caller's own work failed.
    PlayerPrefInt flag(std::move(flagName));
    if (flag.BoolValue()) return false;
    flag.SetBoolValue(true);
    return true;
}

// Names are matched exactly, so `rewarded_video` does not pick up the rewarded placement. App-open
// ads share the placement of the interstitial.
std::string PlacementOf(const std::string& adType) {
    if (adType == "interstitial" || adType == "app_open") return Tracker::InterstitialLogName();
    if (adType == "rewarded") return Tracker::RewardedLogName();
    return adType == "banner" ? "banner" : "";
}

}  // namespace

DependencyStatus FireBaseController::DependencyStatus() { return PerRun<AnalyticsState>().dependencyStatus; }
// The method hides the enumeration of the same name, but a name before `::` is looked up among
// types and namespaces only, so the right-hand side still finds the enumeration.
bool FireBaseController::DependencyStatusAvailable() { return DependencyStatus() == DependencyStatus::Available; }
bool FireBaseController::FireBaseRemoteReady() { return PerRun<AnalyticsState>().remoteReady; }
void FireBaseController::SetFireBaseRemoteReady(bool ready) { PerRun<AnalyticsState>().remoteReady = ready; }

BooleanAction& FireBaseController::RemoteConfigReady() const { return remoteConfigController->Ready; }
Analytics& FireBaseController::App() { return Services::Get<Analytics>(); }

void FireBaseController::ForceInit() {
    BaseService::ForceInit();
    // The tests run left to right, so the once-only flag is not used up while `waitFirstTime` is
    // off.
    if (!waitFirstTime || !TakeOnce("first_time_check_remote") || !Kernel::IsInternetConnection()) return;
    SetInitialized(false);
    StartWorldRoutine(HoldForRemoteConfig());
}

Routine FireBaseController::HoldForRemoteConfig() {
    // The limit counts frame time: with a `timeWait` of 4 and frames of 0.02 seconds the loop
    // gives up after about 200 frames. The service is marked initialized afterwards whether or not
    // the values came, so a failed fetch cannot hold the app for good.
    for (float elapsed = 0; !FireBaseRemoteReady() && elapsed < timeWait;) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    co_await Seconds(kHoldTailSeconds);
    SetInitialized(true);
}

void FireBaseController::Register() {
    BaseService::Register();
    SetInitialized(true);
    App().CheckDependencies(WhileAlive([this](Engine::DependencyStatus status) { OnDependenciesChecked(status); }));
    RemoteConfigReady().Add([this] { OnRemoteConfigReady(); }).AddTo(*this);
}

void FireBaseController::OnDependenciesChecked(Engine::DependencyStatus status) {
    // Must be stored before the steps below, because `DependencyStatusAvailable` and the
    // `LogEvent` calls in `InitializeFirebase` read it.
    PerRun<AnalyticsState>().dependencyStatus = status;
    Log::Info("CheckAndFixDependenciesAsync " + EnumName(status));
    // Started before the status is tested, so queued records get their attempts whatever the
    // answer was.
    StartRoutine(RetryQueuedRecords());
    if (!DependencyStatusAvailable()) {
        return Log::Error("Could not resolve all Fire base dependencies: " + EnumName(status));
    }
    InitializeFirebase();
}

Routine FireBaseController::RetryQueuedRecords() {
    // Attempts come about 5, 10, 15, 20 and 25 seconds after the start and end with the first one
    // that reports success. After a fifth failure this routine does not try again.
    for (int attempt = 0; attempt < kQueueRetries; ++attempt) {
        co_await Seconds(kQueueRetrySeconds);
        if (Vostrel::VostrelTrackingHelper::TryToPostQueues()) co_return;
    }
}

void FireBaseController::InitializeFirebase() {
    App().SetCollectionEnabled(true);
    LogEvent(EventNameEnum::app_loading);
    if (const std::string firstOpen = EnumName(FireBaseDefaultEvent::my_first_open); TakeOnce(firstOpen)) {
        LogEvent(firstOpen);
    }
    // Raised after the opening events, which need only the dependency status. From here on
    // `Tracker::LogFirebaseRevenue` sends as well.
    Tracker::SetFirebaseReady(true);
    remoteConfigController->InitRemoteConfig(DefaultConfig());
    GetIdAsync();
}

void FireBaseController::OnRemoteConfigReady() {
    UIDebugLog::Log("FireBaseController initialized", LogType::Service);
    // The hook waits for the next frame, so it runs after this handler has finished and the action
    // has been destroyed.
    StartRoutine(NotifyRemoteFetched());
    RemoteConfigReady().Destroy();
}

Routine FireBaseController::NotifyRemoteFetched() {
    co_await NextFrame();
    OnRemoteFetched();
}

void FireBaseController::GetIdAsync() {
    Services::Get<Installations>().RequestId(WhileAlive([this](const TaskOutcome& task, const std::string& id) {
        // Until a request completes the id stays absent, and revenue reports go out with no
        // instance id. A failed request is not repeated here.
        if (!LogTaskCompletion(task, "GetIdAsync")) return;
        firebaseInstanceId_ = id;
        Log::Info("Installations " + id);
    }));
}

// Only a completed task gives true. One still running gives false with no log line; a faulted one
// has each of its errors logged, with the code where there is one.
bool FireBaseController::LogTaskCompletion(const TaskOutcome& task, const std::string& operation) {
    switch (task.state) {
        case TaskOutcome::State::Running: break;
        case TaskOutcome::State::Completed: Log::Info(operation + " completed"); break;
        case TaskOutcome::State::Canceled: Log::Info(operation + " canceled."); break;
        case TaskOutcome::State::Faulted:
            Log::Info(operation + " encounted an error.");
            for (const TaskOutcome::Error& error : task.errors) {
                Log::Info(error.code ? fmt::format("Error code={}: {}", *error.code, error.message) : error.message);
            }
            break;
    }
    return task.state == TaskOutcome::State::Completed;
}

void FireBaseController::LogRawEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (CheckAvailable()) App().LogEvent(eventName, parameters);
}

void FireBaseController::LogEvent(const std::string& eventName) {
    if (CheckAvailable(Complaint::Spaced)) App().LogEvent(eventName, {});
}

void FireBaseController::LogEvent(EventNameEnum eventName) { LogEvent(EnumName(eventName)); }

void FireBaseController::LogEvent(const std::string& eventName, const LogParameters& parameters) {
    LogRawEvent(eventName, ToAnalyticsParameters(parameters));
}

void FireBaseController::LogEvent(EventNameEnum eventName, const LogParameters& parameters) {
    LogEvent(EnumName(eventName), parameters);
}

void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
    if (CheckAvailable(Complaint::Spaced)) App().LogEvent(eventName, {{paramName, paramValue}});
}

void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    LogRawEvent(eventName, {{paramName, std::int64_t{paramValue}}});
}

void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) {
    LogRawEvent(eventName, {{paramName, double{paramValue}}});
}

void FireBaseController::LogEvent(const std::string& eventName, const LogParameter& logParameter) {
    if (DependencyStatusAvailable()) App().LogEvent(eventName, {logParameter.Param()});
}

void FireBaseController::SetScreenView(const std::string& screenName, const std::string& screenClass) {
    LogEvent(EventNameEnum::screen_view,
             {{ParameterEnum::screen_name, screenName}, {ParameterEnum::screen_class, screenClass}});
}

void FireBaseController::SetUserLevel(int level, const std::string& mode) {
    // Level and mode are stored before `SetUserProperty` checks the status, so they are kept on
    // the device even when analytics cannot take the level. The property is text: level 7 is sent
    // as "7".
    SetUserPropertyLevel(level);
    SetUserPropertyMode(mode);
    SetUserProperty(EnumName(UserPropertyName::level), std::to_string(level));
}

void FireBaseController::SetUserProperty(const std::string& property, const std::string& value) {
    if (CheckAvailable()) App().SetUserProperty(property, value);
}

void FireBaseController::EventEarnVirtualCurrency(const std::string& currency, int amount,
                                                  const std::string& placement) {
    LogEvent(EventNameEnum::earn_virtual_currency, {{ParameterEnum::value, amount},
                                                    {ParameterEnum::virtual_currency_name, currency},
                                                    {ParameterEnum::placement, placement}});
}

void FireBaseController::EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                                   const std::string& placement) {
    // `item_name` is written as text because `ParameterEnum` has no such member.
    LogEvent(EventNameEnum::spend_virtual_currency, {{"item_name", itemName},
                                                     {ParameterEnum::value, amount},
                                                     {ParameterEnum::virtual_currency_name, currency},
                                                     {ParameterEnum::placement, placement}});
}

void FireBaseController::EventLevelUp(const std::string& character, int level) {
    LogEvent(EventNameEnum::level_up, {{ParameterEnum::character, character}, {ParameterEnum::level, level}});
}

void FireBaseController::LogCrash(const std::string& mess) { Services::Get<CrashReporter>().Log(mess); }

void FireBaseController::LogCrashException(const std::exception& mess) {
    // Only the text of `what()` is passed on, not the type of the exception.
    Services::Get<CrashReporter>().RecordException(mess.what());
}

LogParameters FireBaseController::GetAdmobParameter(int step, LogParameters input, AdTypeLog adType) const {
    // With a script, the result is whatever the script returns, so it must carry over the input's
    // parameters if they are still to be sent.
    if (!customTrackingScript) return input;
    return customTrackingScript->GetAdmobLog(step, std::move(input), adType);
}

void FireBaseController::LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                                            const std::string& precision, const std::string& adType,
                                            const std::string& currencyCode) {
    // The first of two gates: the tracker also tests its ready flag, which is raised later in
    // `InitializeFirebase`. Unlike `CheckAvailable`, this one logs nothing.
    if (!DependencyStatusAvailable()) return;
    Tracker::LogFirebaseRevenue(platform, adNetwork, revenue, precision, adType, firebaseInstanceId_,
                                PlacementOf(adType), currencyCode);
}

}  // namespace Orvik
