/*
 * Enriches the parameters of an ad event with the ad's format, its placement and how long it was
 * open. GetAdmobLog picks the additions by step and ad type and puts them before the caller's own
 * parameters. Placement and start time come from the screen, the tracker and the ads manager at
 * the moment of the call.
 */
#include "sdk/analytics/tracking_script.h"

#include "core/kernel/root_view.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytic_tracker.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(CustomGetTrackingScript, GetTrackingScript);

namespace {

/// Empty before the first screen shows, which a banner may precede.
std::string CurrentScreenName() {
    const Ref<RootView> root = RootView::rootView();
    const Ref<BaseScreen> screen = root && root->screenRoot ? root->screenRoot->CurrentScreen() : nullptr;
    return screen ? screen->ScreenName() : "";
}

// Nothing means that the type has no placement, so the parameter is left out. An empty screen name
// still counts as a placement and is sent.
std::optional<std::string> PlacementOf(AdTypeLog adType) {
    switch (adType) {
        case AdTypeLog::banner: return CurrentScreenName();
        case AdTypeLog::interstitial: return Vostrel::VostrelAnalyticTracker::InterstitialLogName();
        case AdTypeLog::rewarded_video: return Vostrel::VostrelAnalyticTracker::RewardedLogName();
        default: return std::nullopt;
    }
}

std::optional<float> StartTimeOf(AdTypeLog adType) {
    switch (adType) {
        case AdTypeLog::interstitial: return Kernel::ResolveDirty<AdsManager>()->TimeStartInters();
        case AdTypeLog::rewarded_video: return Kernel::ResolveDirty<AdsManager>()->TimeStartVideo();
        default: return std::nullopt;
    }
}

}  // namespace

LogParameters GetTrackingScript::GetAdmobLog(int step, LogParameters input, AdTypeLog adType) const {
    LogParameters added = {{"format", EnumName(adType)}};
    // The range covers steps 10 to 13, so a failed show and a close carry the placement too, while
    // requests and loads do not.
    if (step >= AdStep::kShown && step <= AdStep::kRewardEarned) {
        if (const auto placement = PlacementOf(adType)) added.emplace_back(ParameterEnum::ad_placement, placement);
    }
    if (step == AdStep::kClosed) {
        // With a start at 40 and the clock at 55, the duration is 15. Types without a start time,
        // such as banners, get none.
        if (const auto start = StartTimeOf(adType)) added.emplace_back("ad_duration", Time::RealNow() - *start);
    }
    input.insert(input.begin(), added.begin(), added.end());
    return input;
}

}  // namespace Orvik
