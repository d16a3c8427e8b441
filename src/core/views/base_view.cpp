/*
 * Drives a view's start. Creation registers it, then either runs the kernel step at once or leaves
 * a one-shot subscription to run it when the kernel has loaded. Flags guard the steps, so creation
 * and outside callers may both reach them.
 */
#include "core/views/base_view.h"

#include "core/kernel/kernel.h"
#include "core/kernel/root_view.h"

namespace Orvik {

ENGINE_REGISTER(BaseView);

Reactive<bool>& BaseView::Pause() {
    struct Flag : Reactive<bool> {};
    return PerRun<Flag>();
}

AudioManager& BaseView::AudioManager() { return *RootView::rootView()->audioManager; }
EventAggregator& BaseView::EventAggregator() { return RootView::EventAggregator(); }

void BaseView::CheckRegister() {
    // The flag is set before the hook runs, so a hook that calls back here returns at once instead
    // of recursing.
    if (!std::exchange(registered_, true)) Register();
}

void BaseView::CheckKernelLoaded() {
    CheckRegister();
    if (!std::exchange(kernelLoadedRegistered_, true)) OnKernelLoaded();
}

void BaseView::CheckInitialize() {
    if (!std::exchange(initialized_, true)) Initialize();
}

bool BaseView::IsDisposed() const { return !Ref(this); }

void BaseView::StartView() {
    CheckRegister();
    if (Kernel::IsLoaded()) {
        CheckKernelLoaded();
    } else if (!waitForKernel_.IsActive()) {
        waitForKernel_ =
            OrvikKernel::EventKernelLoaded().Take(1).Subscribe([this] { CheckKernelLoaded(); }).AddTo(*this);
    }
}

void BaseView::OnCreate() {
    StartView();
    OnCreated();
}

}  // namespace Orvik
