#pragma once

#include "core/views/disposable_container.h"

namespace Orvik {

class AudioManager;
class EventAggregator;

/// The root of the framework's components. A view starts in two phases, each run once and in this order: `Register`
/// when it is created, for its own wiring, and `OnKernelLoaded` when the services and the save data may be used.
///
/// No hook of this class needs to be called by its override. Subscriptions end with the view by `.AddTo(*this)`.
class BaseView : public Component, public IDisposableContainer {
public:
    /// Set by the game controller and by popups; input, sounds and timers heed it.
    static Reactive<bool>& Pause();
    static Orvik::AudioManager& AudioManager();
    static Orvik::EventAggregator& EventAggregator();

    /// Each runs its hook unless that has run. They also start a view whose node has never been active.
    void CheckRegister();
    virtual void CheckKernelLoaded();
    void CheckInitialize();

    bool Registered() const { return registered_; }
    bool KernelLoadedRegistered() const { return kernelLoadedRegistered_; }
    bool IsKernelLoaded() const { return kernelLoadedRegistered_; }

    SubscriptionGroup& Disposer() final { return UntilDestroyed(); }
    bool IsDisposed() const final;

protected:
    virtual void Register() {}
    virtual void OnKernelLoaded() {}
    virtual void Initialize() { CheckRegister(); }
    /// What a view adds to its creation step. It follows `Register`, and `OnKernelLoaded` if the host has loaded.
    virtual void OnCreated() {}

    /// The two-phase start. Calling it again does no harm.
    void StartView();

private:
    void OnCreate() final;

    Subscription waitForKernel_;
    bool registered_ = false;
    bool kernelLoadedRegistered_ = false;
    bool initialized_ = false;

    ENGINE_TYPE(BaseView, Component, ())
};

}  // namespace Orvik
