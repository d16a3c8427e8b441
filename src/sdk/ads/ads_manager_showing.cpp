// The part of `AdsManager` that shows rewarded ads and interstitials.

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_helper.h"
#include "core/remote/shared_remote_config_controller.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/loading_transition.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/records/screen_logs.h"

namespace Orvik {

namespace {

namespace Tracker = Vostrel::VostrelAnalyticTracker;

constexpr float kNoAdsReportSeconds = 60;

void LogRefusal(const std::string& reason) { UIDebugLog::Log("Couldn't start inters Ads :" + reason, LogType::Ads); }

void LogAdView(EventNameEnumForAf adType) {
    Kernel::LogAppFlyer(EventNameEnumForAf::af_ad_view, {{ParameterEnum::af_adrev_ad_type, EnumName(adType)}});
}

// Remote values are 64 bits wide. Clamping turns 3000000000 into 2147483647, where a bare cast
// could yield a negative level or gap.
int RemoteInt(RemoteConfigKey key) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(RemoteConfigHelper::GetValueInt(key), Limits::min(), Limits::max()));
}

}  // namespace

void AdsManager::LogAdScreen(ParameterValue screenName) {
    Vostrel::VostrelLogScreenView view;
    view.screen_name = EnumName(screenName);
    view.saveLastScreen = false;
    view.Post();
}

void AdsManager::ShowVideoAds(Action rewardedAction, const std::string& placementName, const LogParameters& logs) {
    ShowVideoAds(std::move(rewardedAction),
                 Vostrel::VostrelLogCreator::CreateDefaultLogRewarded(placementName, "", "", logs));
}

// The request is dropped, and its action with it, while another video is being watched or when no
// instance has one ready. Otherwise the reward is parked in `pendingReward_` and the instance is
// asked to show; `OnVideoFinishHandler` later pays it out.
void AdsManager::ShowVideoAds(Action rewardedAction, Vostrel::VostrelLogVideoRewarded log) {
    // `videoOpening_` covers the time between the request and the instance's answer, when
    // `IsVideoShowing` may not yet be true. It counts only together with `VideoOpened`, so
    // clearing either one lets a new request through.
    const bool watching = (videoOpening_ && VideoOpened()) || IsVideoShowing();
    const Ref<AdsInstance> instance = FirstReady(&AdsInstance::IsVideoAdsReady);
    if (watching || !instance) return;

    Tracker::RewardedLogName() = log.placement.value_or("");
    timeStartVideo_ = Time::RealNow();
    // Stored before the ad is shown, so that the finish handler finds it however early it is
    // called. It also replaces a reward left over from an ad that was not watched to its end.
    pendingReward_ = PendingReward{std::move(rewardedAction), std::move(log)};

    // Set first, so that an instance which finds that it cannot show the ad can take it back.
    videoOpening_ = true;
    // From here on `ReasonToRefuse` turns down interstitials, until the flag is cleared.
    SetVideoOpened(true);
    instance->ShowVideoAds();

    StartInterstitialGap();
    // The name is read back from the tracker because `log` has already been moved into
    // `pendingReward_`.
    Kernel::LogStartVideo(Tracker::RewardedLogName());
    LogAdScreen(ParameterValue::RewardedAds);
}

void AdsManager::OnVideoLoadedChangedHandler() {
    videoOpening_ = false;
    isVideoReady_ = IsVideoAdsReady();
}

void AdsManager::OnVideoFinishHandler() {
    // The reward is taken out before its action runs. A second report for the same ad then finds
    // nothing to grant, and an action that starts another video can park a new reward without
    // losing it here.
    std::optional<PendingReward> reward = std::exchange(pendingReward_, std::nullopt);
    if (!reward) return;

    if (reward->action) reward->action();
    reward->log.Post();
    isVideoReady_ = IsVideoAdsReady();
    Kernel::LogAppFlyer(EventNameEnumForAf::video_rewarded);
    LogAdView(EventNameEnumForAf::video_rewarded);
}

bool AdsManager::ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                                  const LogParameters& logs) {
    Kernel::LogInterstitial(placementName, logs);
    Vostrel::VostrelLogShowInterstitial log;
    log.placement = placementName;
    log.level = level;
    log.mode = kClassicMode;
    // The first level for interstitials is not checked here, but the level still travels in the
    // log and can select the time gap.
    return ShowInterstitial(std::move(log), isOnFocus, /*conditionLevel=*/false);
}

// Three outcomes: a refusal runs the action inside the call and returns false; with an overlay in
// the scenes the ad is handed to a routine and the call returns true at once; without one the ad
// is shown directly and the action follows before the return.
bool AdsManager::ShowInterstitial(Vostrel::VostrelLogShowInterstitial log, bool isOnFocus, bool conditionLevel,
                                  Action actionAfterAds, int loadingIndex) {
    if (interstitialPending_) LogRefusal(" Another one is pending");
    if (!validTimePlayShowAds_ || interstitialPending_) {
        if (actionAfterAds) actionAfterAds();
        return false;
    }

    // Stamped before the checks below, so a request that they refuse counts as well.
    timeStartInters_ = Time::RealNow();
    Tracker::InterstitialLogName() = log.placement.value_or("");
    const Ref<AdsInstance> instance = IsInterstitialAdsValid(log.level, conditionLevel);
    if (!instance) {
        if (!actionAfterAds) return false;
        UIDebugLog::Log("no ads, invoke action", LogType::Service);
        actionAfterAds();
        return false;
    }

    if (LoadingTransition::FindInstance()) {
        // Holds off further requests until the routine ends, since the ad itself is not asked for
        // until the overlay has faded in. The callback given to the routine lifts it again.
        interstitialPending_ = true;
        StartWorldRoutine(
            IeShowInterInTransition(std::move(log), isOnFocus, instance, std::move(actionAfterAds), loadingIndex),
            WhileAlive([this] { interstitialPending_ = false; }));
        return true;
    }
    ShowInters(std::move(log), isOnFocus, *instance);
    if (actionAfterAds) actionAfterAds();
    return true;
}

Routine AdsManager::IeShowInterInTransition(Vostrel::VostrelLogShowInterstitial log, bool isOnFocus,
                                            Ref<AdsInstance> instance, Action actionAfterAds, int loadingIndex) {
    // The ad is requested only once the curtain is fully drawn and its delay has passed. The
    // action is handed to `LoadingOut`, which runs it while the curtain still covers the game.
    co_await LoadingTransition::Instance()->LoadingIn(loadingIndex);
    // Whatever becomes of the ad, the overlay has to go and the game has to go on.
    Guarded("interstitial", [&] { ShowInters(std::move(log), isOnFocus, *instance); });
    co_await LoadingTransition::Instance()->LoadingOut(std::move(actionAfterAds));
}

void AdsManager::ShowInters(Vostrel::VostrelLogShowInterstitial log, bool isOnFocus, AdsInstance& instance) {
    instance.ShowInterstitial(isOnFocus);
    // Restarts the gap that `CheckConditionTimeGap` measures, before listeners of
    // `onInterstitialShow` are told.
    StartInterstitialGap();
    LogAdScreen(ParameterValue::IntersAds);
    onInterstitialShow.Invoke(true);
    log.Post();
    LogAdView(EventNameEnumForAf::show_interstitial);
    Kernel::LogAppFlyer(EventNameEnumForAf::show_interstitial);
    UIDebugLog::Log("ShowInterstitial invoked", LogType::Ads);
}

// The game's own veto comes first, then the state of ads, level and time gap, and only then the
// search for an instance. The missing-ad report is therefore made only when an interstitial would
// otherwise have been allowed.
Ref<AdsInstance> AdsManager::IsInterstitialAdsValid(int level, bool conditionLevel) {
    if (!CustomValid()) return nullptr;
    if (const std::optional<std::string> reason = ReasonToRefuse(level, conditionLevel)) {
        LogRefusal(*reason);
        return nullptr;
    }
    const Ref<AdsInstance> instance = GetInterstitialAds();
    if (!instance) ReportNoInterstitialReady();
    return instance;
}

std::optional<std::string> AdsManager::ReasonToRefuse(int level, bool conditionLevel) const {
    if (IsNoAds()) return " NoAds=true";
    if (BannerOpened()) return "'BannerOpened:True";
    if (OpenAdsOrInterstitialOpened()) return "'OpenAdsOrInterstitialOpened:True";
    if (VideoOpened()) return "'VideoOpened:True";
    if (AppLeaving()) return "'AppLeaving:True";
    // With a first level of 3, level 2 is refused and level 3 passes.
    if (conditionLevel) {
        const int firstLevel = RemoteInt(RemoteConfigKey::start_level_show_interstitial);
        if (level < firstLevel) {
            return fmt::format(" Level condition not valid level={} < {}(condition)", level, firstLevel);
        }
    }
    if (!CheckConditionTimeGap(level)) {
        return fmt::format(" Time gap invalid {} < interstitial_time_gap={})", SecondsSinceFullScreenAd(),
                           RemoteInt(RemoteConfigKey::interstitial_time_gap));
    }
    return std::nullopt;
}

bool AdsManager::CheckConditionTimeGap(int level) const {
    int gap = RemoteInt(RemoteConfigKey::interstitial_time_gap);
    // When the shared remote configuration exists, its answer for this level replaces the plain
    // gap, which is passed along with the request.
    if (const auto remote = SharedRemoteConfigController::Current()) {
        gap = remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, level, gap);
    }
    // The limit itself is enough: with a gap of 30, 29.9 s is refused and 30 s passes.
    return SecondsSinceFullScreenAd() >= static_cast<float>(gap);
}

bool AdsManager::IsInterstitialAdsReady() const { return bool(GetInterstitialAds()); }

Ref<AdsInstance> AdsManager::GetInterstitialAds() const {
    // An empty list is logged as an error but not treated as a failure; the search simply finds
    // nothing and the caller gets null.
    if (readyAdsInstances_.empty()) Log::Error("Vostrel no AdsIntance initialized");
    const Ref<AdsInstance> instance = FirstReady(&AdsInstance::IsInterstitialReady);
    if (instance) Log::Info("ads ready:" + instance->Describe());
    return instance;
}

// Each failure is logged, but the analytics event is sent sparingly: not while offline, not
// without any source, and not within 60 s of the last event or full-screen ad. If no ad has shown
// lately, failures at 100, 130 and 161 s send events at 100 and 161.
void AdsManager::ReportNoInterstitialReady() {
    LogRefusal(fmt::format(" No ads ready, total source ={}", adsInstances_.size()));
    if (!Kernel::IsInternetConnection() || adsInstances_.empty()) return;
    if (Time::RealNow() - lastTimeFailed_ <= kNoAdsReportSeconds) return;
    if (SecondsSinceFullScreenAd() <= kNoAdsReportSeconds) return;

    Vostrel::CustomVostrelLog("show_interstitial_fail_no_ads").Post(/*logAf=*/true);
    lastTimeFailed_ = Time::RealNow();
}

}  // namespace Orvik
