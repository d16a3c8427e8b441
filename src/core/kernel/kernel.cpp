/*
 * Brings up the app's services and databases and hands them out by type. `OnCreate` collects them
 * and starts `PollReadiness`, while `OnFirstRun` measures the device and schedules the
 * registration of the services. The poll ends when all services are initialised or the wait times
 * out; either way the host then counts as loaded and `OnKernelLoaded` releases the waiting
 * callbacks. All this state sits in one per-run `Host`, which the static methods read.
 */
#include "core/kernel/kernel.h"

#include "core/logging/ui_debug_log.h"
#include "core/preferences/player_prefs.h"
#include "core/remote/remote_database.h"
#include "core/remote/shared_remote_config_controller.h"
#include "engine/device/system.h"
#include "engine/scene/scenes.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

ENGINE_REGISTER(Kernel, OrvikKernel);

namespace {

constexpr float kRegistrationDelay = 1;
constexpr float kPeriodSeconds = 5;
constexpr int kFirstLoggedPeriod = 3;
constexpr int kTimeOutPeriod = 6;
constexpr float kConsentPollSeconds = 0.1f;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kFramesPerStatistic = 18000;
constexpr int kFrameRateStep = 3;

struct ServiceEntry {
    const TypeInfo* type;
    Ref<BaseService> service;
};

struct Host {
    Ref<Kernel> kernel;
    BaseAction<> kernelLoaded;
    std::vector<ServiceEntry> services;
    std::unordered_map<const TypeInfo*, std::shared_ptr<DataAsset>> databases;
    std::unordered_map<const TypeInfo*, Ref<BaseRemoteDatabaseScript>> remoteDatabases;
    Ref<ILogParameterValueRetriever> retriever;
    DummyLogParameterValueRetriever dummyRetriever;
    // True when the last check found all services initialised. After a time-out this can be false
    // while `loaded` is true.
    bool ready = false;
    bool loaded = false;
    DeviceSegment segment = DeviceSegment::low_end;
    int ram = 0;
};

Host& State() { return PerRun<Host>(); }

// Points into the service list, so the result must not be kept while services are still being
// added.
const ServiceEntry* FindService(const TypeInfo& type) {
    const auto found = std::ranges::find(State().services, &type, &ServiceEntry::type);
    return found == State().services.end() ? nullptr : &*found;
}

[[noreturn]] void RaiseDuplicate(const TypeInfo& type) {
    throw std::invalid_argument(fmt::format("the host was given two of {}", type.Name()));
}

[[noreturn]] void RaiseMissing(const TypeInfo& type) {
    throw std::out_of_range(fmt::format("the host has no {}", type.Name()));
}

// Takes whole thousands of megabytes, rounded down: 3900 MB gives 3 and `mid_range_low`, 5800 MB
// gives 5 and `mid_range_high`.
DeviceSegment SegmentOf(int ram) {
    if (ram <= 2) return DeviceSegment::low_end;
    if (ram <= 4) return DeviceSegment::mid_range_low;
    if (ram <= 6) return DeviceSegment::mid_range_high;
    return DeviceSegment::high_end;
}

}  // namespace

Ref<Kernel> Kernel::kernel() { return State().kernel; }
bool Kernel::IsReady() { return State().ready; }
bool Kernel::IsLoaded() { return State().loaded; }
DeviceSegment Kernel::segment() { return State().segment; }
int Kernel::ram() { return State().ram; }
bool Kernel::IsInternetConnection() { return System::IsOnline(); }

// Once loading is over the action runs inside this call and the handle is empty, as there is
// nothing left to cancel.
Subscription Kernel::KernelLoaded(Action action) {
    if (!IsLoaded()) return State().kernelLoaded.Add(std::move(action));
    action();
    return {};
}

ILogParameterValueRetriever& Kernel::ParameterValueRetriever() {
    Host& host = State();
    return host.retriever ? *host.retriever : host.dummyRetriever;
}

void Kernel::SetParameterValueRetriever(Ref<ILogParameterValueRetriever> retriever) {
    State().retriever = std::move(retriever);
}

BaseService& Kernel::ServiceUnder(const TypeInfo& type) {
    const ServiceEntry* entry = FindService(type);
    if (!entry) RaiseMissing(type);
    // The key comes from `GetThisType`, which a subclass may override, so the real type is checked
    // before a caller relies on it.
    if (!entry->service->GetType().DerivesFrom(type)) {
        throw CastError(fmt::format("{} is not a {}", entry->service->Describe(), type.Name()));
    }
    return *entry->service;
}

// Gives the first match in the order of collection, or null.
Ref<BaseService> Kernel::ServiceUnderBaseOf(const TypeInfo& type) {
    for (const ServiceEntry& entry : State().services) {
        if (type.DerivesFrom(*entry.type)) return entry.service;
    }
    return nullptr;
}

// A remote copy wins. Without one, the lookup falls back to the local asset, and to null if there
// is none of that type.
std::shared_ptr<DataAsset> Kernel::DatabaseOf(const TypeInfo& type) {
    const Host& host = State();
    if (const auto remote = host.remoteDatabases.find(&type); remote != host.remoteDatabases.end()) {
        if (std::shared_ptr<DataAsset> copy = remote->second->GetDatabase()) return copy;
    }
    const auto local = host.databases.find(&type);
    return local == host.databases.end() ? nullptr : local->second;
}

void Kernel::OnCreate() {
    State().kernel = this;
    State().ready = false;
    Scenes::KeepAcrossLoads(GetNode());

    // Runs before any database or service is collected, so these scripts can prepare for that.
    for (const auto& script : GetComponents<OnServiceLoadingScript>()) script->Register();
    // Must come before the remote ones, which are matched against the local assets by type.
    RegisterDatabase();
    RegisterRemoteDatabase();

    BooleanAction& firstFetch = SharedRemoteConfigController::OnInitialized();
    // If the remote values are not there yet, the databases are loaded again after the first
    // fetch.
    if (!FireBaseController::FireBaseRemoteReady()) firstFetch.Add([this] { RegisterRemoteDatabase(); }).AddTo(*this);
    firstFetch.Add([this](bool finish) { OnFireBaseInitialized(finish); }).AddTo(*this);

    CollectServices();
    LoadParameterValueRetriever();
    StartRoutine(PollReadiness());
}

void Kernel::OnFirstRun() {
    State().ram = System::MemoryMb() / 1000;
    State().segment = SegmentOf(ram());
    After(kRegistrationDelay, [this] { RegisterServices(); });
}

void Kernel::OnUpdate() {
    // Moves a tenth of the way to the latest frame time, which evens out single slow frames: from
    // 0.020, a frame of 0.030 gives 0.021.
    deltaTime_ += (Time::RealDelta() - deltaTime_) * kFrameTimeSmoothing;
    // 18000 frames are five minutes at 60 frames a second.
    if (Time::FrameCount() % kFramesPerStatistic != 0 || !IsReady()) return;

    // Integer division rounds down to a multiple of 3, so 59 is reported as 57.
    const int frameRate = ToInt(SafeDivide(1.0f, deltaTime_)) / kFrameRateStep * kFrameRateStep;
    fireBase->LogEvent("statistics", "fps_value", std::to_string(frameRate));
}

void Kernel::RegisterDatabase() {
    State().databases.clear();
    for (const std::shared_ptr<DataAsset>& asset : databases) {
        const TypeInfo& type = Require(asset, "one of the host's databases is missing").GetType();
        if (!State().databases.emplace(&type, asset).second) RaiseDuplicate(type);
    }
}

void Kernel::RegisterRemoteDatabase() {
    Host& host = State();
    // This can run a second time after the fetch, and old entries would then count as duplicates.
    host.remoteDatabases.clear();
    for (const Ref<BaseRemoteDatabaseScript>& remote : remoteDatabases) {
        const TypeInfo& type = remote->GetDatabaseType();
        if (!host.databases.contains(&type)) RaiseMissing(type);
        remote->Register(host.databases.at(&type));
        remote->LoadRemote();
        if (!host.remoteDatabases.emplace(&type, remote).second) RaiseDuplicate(type);
        if (remote->GetDatabase()) OnUpdateRemote(type);
    }
}

void Kernel::CollectServices() {
    for (const Ref<BaseService>& service : GetComponentsInChildren<BaseService>()) {
        const TypeInfo& type = service->GetThisType();
        Log::Info(type.qualifiedName);
        if (FindService(type)) RaiseDuplicate(type);
        State().services.push_back({&type, service});
        // Sets the starting answer to `Initialized` before the poll begins, so that only services
        // with `forceInitialized` off hold up loading, unless a subclass overrides this.
        service->ForceInit();
    }
}

void Kernel::RegisterServices() {
    for (const ServiceEntry& entry : State().services) {
        Guarded(entry.type->Name(), [&] { entry.service->CheckRegister(); });
    }
    // Does nothing if the loop has already registered it, since `CheckRegister` runs `Register`
    // only once.
    fireBase->CheckRegister();
}

void Kernel::LoadParameterValueRetriever() {
    SetParameterValueRetriever(
        parameterValueRetriever ? parameterValueRetriever->GetComponent<ILogParameterValueRetriever>() : nullptr);
    if (!State().retriever) Log::Info("current game doesn't have CustomParameterRetriever'");
}

// Stops at the first service that is not initialised, so a log names one service at a time even if
// several are late.
bool Kernel::CheckReady(bool log, bool logFirebase) {
    for (const auto& [type, service] : State().services) {
        if (service->Initialized()) continue;
        if (log)
            UIDebugLog::Log(fmt::format("{} is not ready {}", type->qualifiedName, type->Name()), LogType::Service);
        if (logFirebase) {
            const LogParameter name(ParameterEnum::name, std::string(type->Name()));
            Resolve<FireBaseController>().LogEvent("service_not_ready", name);
        }
        return false;
    }
    return true;
}

// Checks once a frame and counts periods of a little over 5 seconds. From the third period on the
// late service is logged, and after the sixth, at about 30 seconds, the wait is given up.
Routine Kernel::PollReadiness() {
    float elapsed = 0;
    int periods = 0;
    while (!IsReady() && !timeOut_) {
        co_await NextFrame();
        State().ready = CheckReady(false, false);
        elapsed += Time::Delta();
        if (elapsed <= kPeriodSeconds) continue;

        elapsed = 0;
        if (++periods >= kFirstLoggedPeriod) CheckReady(true, false);
        if (periods == kTimeOutPeriod) {
            // The report needs the analytics service, which may itself be the missing one, so it
            // is guarded to let the time-out go on.
            Guarded("reporting the time-out", [] { CheckReady(true, true); });
            Log::Error("time out CheckService ready");
            timeOut_ = true;
        }
    }
    // Set before the callbacks run, so that an action added by one of them runs at once instead of
    // joining a list that is about to be emptied.
    State().loaded = true;
    OnKernelLoaded();
}

// Matters only after a time-out; until then `PollReadiness` keeps the ready flag up to date.
void Kernel::CheckConsent() {
    if (timeOut_) StartRoutine(CheckForConsent());
}

// Has no time limit, and does not run `OnKernelLoaded` again.
Routine Kernel::CheckForConsent() {
    State().ready = false;
    while (!IsReady()) {
        co_await Seconds(kConsentPollSeconds);
        State().ready = CheckReady(false, false);
    }
}

void Kernel::OnKernelLoaded() {
    State().kernelLoaded.Invoke();
    State().kernelLoaded.Destroy();
    for (const auto& script : GetComponents<OnServiceLoadedScript>()) script->Register();
}

void Kernel::OnFireBaseInitialized(bool finish) {
    PlayerPrefInt deviceDescribed("logSystemState");
    // The stored flag keeps the device's description to one report. A failed fetch leaves it
    // unset, so a later run can still send it.
    if (!finish || deviceDescribed.BoolValue()) return;
    deviceDescribed.SetValue(1);
    fireBase->SetUserProperty("system_memory", std::to_string(ram()));
    fireBase->SetUserProperty("device_segment", EnumName(segment()));
}

Subject<bool>& OrvikKernel::EventKernelLoaded() {
    // The local type gives this signal a per-run object apart from other `Subject<bool>` streams.
    struct Signal : Subject<bool> {};
    return PerRun<Signal>();
}

}  // namespace Orvik
