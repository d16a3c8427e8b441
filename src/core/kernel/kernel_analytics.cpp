/*
 * Turns game moments into analytics and attribution events, and decides which of the two services
 * hears of them. Both are looked up again for each event, so they must be registered before the
 * first one; Resolve raises otherwise. Level and mode are added here for interstitials only, from
 * the current parameter source.
 */
#include "core/kernel/kernel.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"

namespace Orvik {
namespace {

/// Attribution hears only of the tutorial as a whole.
void LogTutorial(const std::string& event, int tutIndex) {
    FireBaseController& analytics = Kernel::Resolve<FireBaseController>();
    // Index 3 with "start_tutorial" goes out as "start_tutorial_3" and ends here, while -1 sends
    // the bare name to both services.
    if (tutIndex >= 0) return analytics.LogEvent(fmt::format("{}_{}", event, tutIndex));
    analytics.LogEvent(event);
    Kernel::Resolve<AppFlyerController>().SendEvent(event);
}

}  // namespace

void Kernel::LogFirebase(EventNameEnum name) { Resolve<FireBaseController>().LogEvent(name); }

void Kernel::LogFirebase(EventNameEnum name, const LogParameters& logs) {
    Resolve<FireBaseController>().LogEvent(name, logs);
}

void Kernel::LogAppFlyer(EventNameEnumForAf name) { LogAppFlyer(name, {}); }

void Kernel::LogAppFlyer(EventNameEnumForAf name, const LogParameters& logs) {
    Resolve<AppFlyerController>().SendEvent(EnumName(name), ToAttributionValues(logs));
}

void Kernel::LogStartTutorial(int tutIndex) { LogTutorial("start_tutorial", tutIndex); }

void Kernel::LogFinishTutorial(int tutIndex) {
    LogTutorial("finish_tutorial", tutIndex);
    if (tutIndex >= 0) return;
    ResolveDirty<AdsManager>()->StartEnableBanner();
    Log::Info("LogFinishTutorial");
}

void Kernel::LogInterstitial(const std::string& placementName) { LogInterstitial(placementName, {}); }

void Kernel::LogInterstitial(const std::string& placementName, LogParameters logs) {
    // The list came by value, so these additions do not reach the caller's own list.
    logs.emplace_back(ParameterEnum::placement, placementName);
    logs.emplace_back(ParameterEnum::level, ParameterValueRetriever().Level());
    logs.emplace_back(ParameterEnum::mode, ParameterValueRetriever().Mode());
    LogFirebase(EventNameEnum::show_interstitial, logs);

    // Added after the analytics call, so only attribution receives the ad type.
    logs.emplace_back(ParameterEnum::af_adrev_ad_type, "show_interstitial");
    LogAppFlyer(EventNameEnumForAf::af_ad_view, logs);
    LogAppFlyer(EventNameEnumForAf::show_interstitial);
}

void Kernel::LogStartVideo(const std::string& placementName) {
    // This covers the analytics side. A caller that also called LogShowVideo for the same video
    // would count it twice there.
    LogShowVideo(placementName);
    LogAppFlyer(EventNameEnumForAf::show_video,
                {{ParameterEnum::placement, placementName}, {ParameterEnum::af_adrev_ad_type, "video"}});
}

void Kernel::LogShowVideo(const std::string& placementName) {
    LogFirebase(EventNameEnum::show_video, {{ParameterEnum::placement, placementName}});
}

}  // namespace Orvik
