#pragma once

#include "core/kernel/base_action.h"
#include "core/kernel/base_service.h"

namespace Orvik {

class BaseRemoteDatabaseScript;
class FireBaseController;
class ILogParameterValueRetriever;
class LogParameter;
enum class EventNameEnum : int;
enum class EventNameEnumForAf : int;

ENGINE_ENUM(DeviceSegment, low_end, mid_range_low, mid_range_high, high_end);

/// The service host. It collects the services on and below its node and the data assets, and runs its kernel-loaded
/// step once: when every service is initialised, or after waiting half a minute for one that is not.
class Kernel : public Component {
public:
    Ref<FireBaseController> fireBase;
    std::vector<std::shared_ptr<DataAsset>> databases;
    std::vector<Ref<BaseRemoteDatabaseScript>> remoteDatabases;
    Ref<Node> parameterValueRetriever;

    /// Null until the main scene has been created.
    static Ref<Kernel> kernel();

    /// The service registered under exactly `T`. Raises `std::out_of_range` when there is none.
    template <class T>
    static T& Resolve() {
        return static_cast<T&>(ServiceUnder(TypeOf<T>()));
    }

    /// The first service registered under `T` or a base of it; null when there is none or that one is not a `T`.
    template <class T>
    static Ref<T> ResolveDirty() {
        return ServiceUnderBaseOf(TypeOf<T>()).template As<T>();
    }

    /// The remote copy of the asset if there is one, else the asset; null when none is registered.
    template <class T>
    static std::shared_ptr<T> GetDatabase() {
        return std::dynamic_pointer_cast<T>(DatabaseOf(TypeOf<T>()));
    }

    /// Every service is initialised. This stays false after a time-out, so never wait for it: wait for `IsLoaded`.
    static bool IsReady();
    /// The kernel-loaded step has begun, be it after a time-out: `co_await Until(Kernel::IsLoaded)`.
    static bool IsLoaded();
    /// Runs `action` in the kernel-loaded step, or at once when that has been.
    static Subscription KernelLoaded(Action action);

    /// Asks the services now. The first that is not initialised can be logged, and reported to analytics.
    static bool CheckReady(bool log, bool logFirebase);
    /// Consent has been given, so the services that caused a time-out may yet get ready.
    void CheckConsent();

    /// Where analytics takes the level and the mode from.
    static ILogParameterValueRetriever& ParameterValueRetriever();
    /// Null stands for the level and mode that analytics last recorded.
    static void SetParameterValueRetriever(Ref<ILogParameterValueRetriever> retriever);

    // Shortcuts to the analytics and attribution services, which must be registered.

    static void LogFirebase(EventNameEnum name);
    static void LogFirebase(EventNameEnum name, const std::vector<LogParameter>& logs);
    static void LogAppFlyer(EventNameEnumForAf name);
    static void LogAppFlyer(EventNameEnumForAf name, const std::vector<LogParameter>& logs);
    /// A negative index is the tutorial as a whole, whose end also lets banners show.
    static void LogStartTutorial(int tutIndex);
    static void LogFinishTutorial(int tutIndex);
    static void LogInterstitial(const std::string& placementName);
    static void LogInterstitial(const std::string& placementName, std::vector<LogParameter> logs);
    static void LogStartVideo(const std::string& placementName);
    static void LogShowVideo(const std::string& placementName);

    static DeviceSegment segment();
    /// System memory in units of 1000 MB.
    static int ram();
    static bool IsInternetConnection();

protected:
    /// Views rely on the registries in their own creation step.
    int CreationOrder() const override { return -100; }
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    virtual void LoadParameterValueRetriever();
    /// A remote copy now stands in for the asset of that type.
    virtual void OnUpdateRemote(const TypeInfo& /*type*/) {}
    virtual void OnKernelLoaded();

private:
    static BaseService& ServiceUnder(const TypeInfo& type);
    static Ref<BaseService> ServiceUnderBaseOf(const TypeInfo& type);
    static std::shared_ptr<DataAsset> DatabaseOf(const TypeInfo& type);

    void RegisterDatabase();
    void RegisterRemoteDatabase();
    void CollectServices();
    void RegisterServices();
    void OnFireBaseInitialized(bool finish);
    Routine PollReadiness();
    Routine CheckForConsent();

    float deltaTime_ = 0;
    bool timeOut_ = false;

    ENGINE_TYPE(Kernel, Component, (fireBase, databases, remoteDatabases, parameterValueRetriever))
};

/// The host as the framework's views know it.
class OrvikKernel : public Kernel {
public:
    /// Posted once, by the root's kernel-loaded step.
    static Subject<bool>& EventKernelLoaded();

    ENGINE_TYPE(OrvikKernel, Kernel, ())
};

}  // namespace Orvik
