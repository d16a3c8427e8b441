/*
 * Gives the interface two calls, one to report an ad step and one to switch the banner, that do
 * nothing when their service is absent.
 */
#include "ui/ad_hooks.h"

#include "core/kernel/kernel.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

void LogAdFunnel(const std::string& eventName, const std::string& flowStep, const std::string& placement) {
    constexpr int kAdStep = 10;
    const Ref<FireBaseController> analytics = Kernel::ResolveDirty<FireBaseController>();
    // A step reported before analytics is ready is dropped, not kept for later.
    if (!analytics || !analytics->Initialized()) return;

    // The reports know both keys with the trailing blank.
    const LogParameters parameters{{"flow_seq ", flowStep.c_str()}, {"ad_placement ", placement.c_str()}};
    analytics->LogEvent(eventName, analytics->GetAdmobParameter(kAdStep, parameters, AdTypeLog::interstitial));
}

void AskForBanner(bool native) {
    if (const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>()) ads->SwitchBanner(native);
}

}  // namespace Orvik
