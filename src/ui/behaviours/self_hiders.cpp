/*
 * Polls a remote boolean once the kernel has loaded, and deactivates the node when it turns out
 * true.
 */
#include "ui/behaviours/self_hiders.h"

#include "core/remote/remote_config_helper.h"

namespace Orvik {

ENGINE_REGISTER(DeactiveOnEnable, RemoteConfigDisableOnDevice);

void RemoteConfigDisableOnDevice::OnKernelLoaded() {
    constexpr float kSecondsBetweenChecks = 5;
    constexpr int kChecks = 10;
    if (key.empty()) return;

    Log::Error("Caution to turn off this " + GetNode().name);
    // Ten checks, five seconds apart, cover fifty seconds. Hiding the node also disables this
    // component, which ends the remaining checks.
    IntervalStream(kSecondsBetweenChecks)
        .Take(kChecks)
        .TakeUntilDisabled(*this)
        .Subscribe([this] { Check(); })
        .AddTo(*this);
}

void RemoteConfigDisableOnDevice::Check() {
    // A key that is absent leaves the node as it is.
    if (RemoteConfigHelper::HasKey(key) && RemoteConfigHelper::GetValueBoolean(key)) GetNode().SetActive(false);
}

}  // namespace Orvik
