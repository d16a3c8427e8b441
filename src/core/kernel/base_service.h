#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A service on or below the `Kernel`, which collects it, registers it after a second and waits for `Initialized`.
class BaseService : public Component {
public:
    /// Whether the service counts as initialised from the start, so that the app does not wait for it.
    bool forceInitialized = true;

    /// The key under which `Kernel::Resolve` finds the service. A subclass may answer `TypeOf<ItsBase>()`.
    virtual const TypeInfo& GetThisType() const { return GetType(); }

    virtual bool Initialized() const { return initialized_; }
    virtual void SetInitialized(bool initialized) { initialized_ = initialized; }
    virtual void ForceInit() { SetInitialized(forceInitialized); }

    /// Runs `Register` unless it has run.
    void CheckRegister();

protected:
    /// The service's own start-up.
    virtual void Register() {}
    /// The host never calls this: a service that wants it starts `WaitForOnKernelLoaded`.
    virtual void OnKernelLoaded() {}
    Routine WaitForOnKernelLoaded();

private:
    bool initialized_ = false;
    bool register_ = false;

    ENGINE_TYPE(BaseService, Component, (forceInitialized))
};

/// On the host's node: runs before the host collects anything.
class OnServiceLoadingScript : public Component {
public:
    virtual void Register() = 0;

    ENGINE_TYPE(OnServiceLoadingScript, Component, ())
};

/// On the host's node: runs in the kernel-loaded step.
class OnServiceLoadedScript : public Component {
public:
    virtual void Register() = 0;

    ENGINE_TYPE(OnServiceLoadedScript, Component, ())
};

}  // namespace Orvik
