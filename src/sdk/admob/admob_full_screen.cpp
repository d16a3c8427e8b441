/*
 * Loads, shows and reloads the interstitial, app-open and rewarded ads. Request() stores the
 * loaded ad in ad_, Show() gives it the handlers for its time on screen, and a finished show leads
 * through FinishShowing() to the next request. Failed loads, and failed shows of the rewarded
 * video, back off through Retry() instead. An opened flag is set on opening and cleared some
 * seconds after closing through pendingClear_, so an opening must first cancel a clearing that
 * still waits.
 */
#include "sdk/admob/admob_full_screen.h"

#include "core/kernel/kernel.h"
#include "foundation/text/bool_text.h"
#include "sdk/admob/ads_instance_admob.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/records/screen_logs.h"
#include "sdk/analytics/tracking_script.h"

namespace Orvik {
namespace {

namespace Tracker = Vostrel::VostrelAnalyticTracker;

// A finished show uses this fixed wait and leaves retryAttempt_ alone; back-off is for failures.
constexpr float kReloadSeconds = 0.5f;
/// An ad counts as open for this long after it has closed, so that the return from it starts no other.
constexpr float kStillOpenSeconds = 3;

// Used after the interstitial and the rewarded video have closed and after an interstitial has
// failed to show, but not for app-open ads.
void PostLastScreenAgain() { Vostrel::VostrelLogLastScreenView().Post(); }

}  // namespace

void AdmobFullScreen::Request() {
    const std::string unit = UnitId();
    // A missing id schedules no retry, unlike the two checks below, which go through
    // HandleLoadFailure().
    if (unit.empty()) {
        state_ = AdsState::Failed;
        Drop();
        return LogAds(lines_.noId);
    }
    if (!Kernel::IsInternetConnection()) {
        state_ = AdsState::Failed;
        LogDetail(lines_.noInternet);
        return HandleLoadFailure(std::nullopt);
    }
    if (!instance_.ConsentReady()) {
        LogServiceDetail("AdsInstanceAdmob: Consent is not set");
        return HandleLoadFailure(std::nullopt);
    }

    LogDetail(RequestLine());
    state_ = AdsState::Requesting;
    // The old ad is dropped before LoadAd() is called, so that this cannot discard the new one.
    Drop();
    const auto onLoaded = [this](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
        // A null ad without an error is a failure as well. It is retried, but no failure step is
        // posted for it.
        if (!ad || error) return HandleLoadFailure(error);
        ad_ = std::move(ad);
        AtNextUpdate([this, response = ad_->Response()] {
            // The ad may have been dropped between its arrival and this update; going on would
            // report Loaded without an ad.
            if (!ad_) return;
            // Starts the back-off over. The next failure counts as attempt 2, which the lower
            // bound turns into 8 seconds; attempt 4 is the first to wait 16.
            retryAttempt_ = 1;
            state_ = AdsState::Loaded;
            adapter_ = response.adapter;
            OnLoaded(response);
        });
    };
    Network().LoadAd(traits_.format, unit, instance_.WhileAlive(onLoaded));
    PostRequest();
}

// The failure step goes out on arrival and the retry follows at the next update. The rewarded
// video overrides this and does both at the next update, the retry first.
void AdmobFullScreen::HandleLoadFailure(const std::optional<AdError>& error) {
    AtNextUpdate([this, error] { RetryLoad(lines_.failedToLoad, error); });
    PostLoadFailed(error);
}

bool AdmobFullScreen::Show() {
    if (!CanShow()) return false;
    // The handlers hold what they need of the ad, which may be dropped while it is on screen.
    const AdResponse response = ad_->Response();
    const auto guarded = [this](auto handler) { return instance_.WhileAlive(std::move(handler)); };
    ad_->Show({
        .failed = guarded([this, response](const AdError& error) { HandleShowFailure(response, error); }),
        .opened = guarded([this] { HandleOpened(); }),
        .paid = guarded([this, response](const AdValue& value) { PostPaid(value, response, Placement()); }),
        .clicked = guarded([this] { PostClick(traits_.type, Placement()); }),
        .earned = guarded([this, response] { HandleEarned(response); }),
        .closed = guarded([this, response] { HandleClosed(response); }),
    });
    // True means only that the ad was asked to show; a failure can still arrive later through the
    // failed handler.
    return true;
}

std::string AdmobFullScreen::Placement() const { return Tracker::InterstitialLogName(); }

void AdmobFullScreen::SetOpenedFlag(bool opened) const { AdsManager::SetOpenAdsOrInterstitialOpened(opened); }

void AdmobFullScreen::MarkShowing() {
    // If an ad closes at 10 seconds, its clearing is due at 13. Should another ad open at 12, that
    // timer would clear the flag while the new ad is on screen.
    pendingClear_.Dispose();
    state_ = AdsState::Showing;
    SetOpenedFlag(true);
}

void AdmobFullScreen::FinishShowing() {
    // While CanShow() holds, the ad is kept and no new request is scheduled.
    if (CanShow()) return;
    state_ = AdsState::Closed;
    Drop();
    RequestAfter(kReloadSeconds);
}

void AdmobFullScreen::ClearOpenedFlagLater() {
    // Disposing first keeps a single clearing in wait. SetOpenedFlag() is virtual, so the same
    // timer clears the video flag for the rewarded ad and the shared flag for the others. The
    // reload starts after half a second, so the next ad may have loaded while the flag is still
    // set.
    pendingClear_.Dispose();
    pendingClear_ = instance_.After(kStillOpenSeconds, [this] { SetOpenedFlag(false); }, Clock::Real);
}

void AdmobFullScreen::PostShowFailure(const AdResponse& response, const AdError& error) const {
    PostStep("admob_ad_open_fail", AdStep::kShowFailed,
             {{"ad_source", response.adapter}, {"ad_response_id", response.id}, {"error_code", error.code}});
}

// Interstitial

AdmobInterstitial::AdmobInterstitial(AdsInstanceAdmob& instance, Subscription& pendingClear)
    : AdmobFullScreen(
          instance, pendingClear, {AdFormat::Interstitial, AdTypeLog::interstitial, 8, Clock::Real, "Interstitial"},
          {"RequestInterstitial Fail InterstitialId=null", "AdsInstanceAdmob: RequestInterstitial failed no Internet",
           "HandleOnInterstitialAdFailedToLoad"}) {}

// Only timed requests pass through here, so this log line tells retries and reloads from direct
// calls of Request().
void AdmobInterstitial::RequestOnTime() {
    LogServiceDetail("AdsInstanceAdmob: Request Interstitial");
    Request();
}

// Unlike the other formats, the interstitial writes this line only for an error of the network.
void AdmobInterstitial::LogFailedLoad(std::string_view handler, const std::optional<AdError>& error) const {
    if (error)
        LogDetail(fmt::format("{} ({}) event received with message: {}", handler, ShortUnitId(), error->message));
}

std::string AdmobInterstitial::RequestLine() const { return "AdsInstanceAdmob: RequestInterstitial" + ShortUnitId(); }

void AdmobInterstitial::OnLoaded(const AdResponse& response) {
    LogAds("HandleOnInterstitialAdLoaded:" + ShortUnitId() + " event received");
    PostLoaded(response);
}

void AdmobInterstitial::HandleOpened() {
    AtNextUpdate([this] {
        MarkShowing();
        LogDetail("HandleOnInterstitialAdOpening event received");
    });
}

void AdmobInterstitial::HandleClosed(const AdResponse& response) {
    // This block stands first but runs last: the screen view and the close step below go out on
    // arrival, the change of state at the next update.
    AtNextUpdate([this] {
        LogDetail("HandleOnInterstitialAdClosed event received");
        FinishShowing();
        ClearOpenedFlagLater();
    });
    PostLastScreenAgain();
    PostStep("admob_ad_close", AdStep::kClosed, {{"ad_source", response.adapter}});
}

void AdmobInterstitial::HandleShowFailure(const AdResponse& response, const AdError& error) {
    // FinishShowing() is used and not Retry(), so a failed show is followed by a request after
    // half a second and does not count as an attempt. The screen view waits for the update and so
    // comes after the failure step.
    AtNextUpdate([this, error] {
        FinishShowing();
        PostLastScreenAgain();
        LogDetail("HandleOnInterstitialAdFailedToShow event received with message: " + error.message);
    });
    PostShowFailure(response, error);
}

// App-open

AdmobAppOpen::AdmobAppOpen(AdsInstanceAdmob& instance, Subscription& pendingClear)
    : AdmobFullScreen(instance, pendingClear, {AdFormat::AppOpen, AdTypeLog::app_open, 8, Clock::Real, "OpenAds"},
                      {"RequestOpenAds Fail OpenId null", "AdsInstanceAdmob: RequestOpenAds failed no Internet",
                       "HandleOnOpenAdFailedToLoad"}) {}

bool AdmobAppOpen::Show() {
    // The state becomes Showing at the update after the opening, and from then on a second show is
    // refused here.
    if (!CanShow() || state_ == AdsState::Showing) return false;
    Log::Info("show open ads");
    return AdmobFullScreen::Show();
}

// Posts no load step, unlike the interstitial and the rewarded video.
void AdmobAppOpen::OnLoaded(const AdResponse& /*response*/) {
    LogDetail("HandleOnOpenAdLoaded event received: " + ShortUnitId());
}

void AdmobAppOpen::HandleOpened() {
    AtNextUpdate([this] {
        MarkShowing();
        LogDetail("HandleOnOpenAdsOpened event received");
    });
}

void AdmobAppOpen::HandleClosed(const AdResponse& /*response*/) {
    Log::Info("Closed app open ad");
    AtNextUpdate([this] {
        LogDetail("HandleOnOpenAdsClosed event received");
        FinishShowing();
        Log::Info("orvik waitToOpenFalse");
        ClearOpenedFlagLater();
    });
}

void AdmobAppOpen::HandleShowFailure(const AdResponse& /*response*/, const AdError& /*error*/) {
    AtNextUpdate([this] { FinishShowing(); });
}

// Rewarded video

AdmobRewarded::AdmobRewarded(AdsInstanceAdmob& instance, Subscription& pendingClear)
    : AdmobFullScreen(instance, pendingClear,
                      {AdFormat::Rewarded, AdTypeLog::rewarded_video, 7, Clock::Real, "Rewarded"},
                      {"RequestRewardedAd Fail VideoId null", "AdsInstanceAdmob: RequestRewardedAd failed no Internet",
                       "HandleOnRewardAdFailedToLoad"}) {}

bool AdmobRewarded::Show() {
    // The ads service has set the flag for this video already.
    pendingClear_.Dispose();
    // When no show could start, the flag set by the ads service must be cleared again, which
    // GiveUpShowing() does along with scheduling a retry.
    if (AdmobFullScreen::Show()) return true;
    GiveUpShowing();
    return false;
}

void AdmobRewarded::Drop() {
    // Asked before ad_ is cleared, so that the loss is reported only when there was a video to
    // offer. Request() and Retry() also drop when nothing is loaded.
    const bool couldShow = CanShow();
    ad_ = nullptr;
    if (couldShow) Callbacks().VideoLoaded(false);
}

std::string AdmobRewarded::Placement() const { return Tracker::RewardedLogName(); }

void AdmobRewarded::SetOpenedFlag(bool opened) const { AdsManager::SetVideoOpened(opened); }

void AdmobRewarded::OnLoaded(const AdResponse& response) {
    LogDetail("HandleRewardedAdLoaded" + ShortUnitId() + " - Rewarded video loaded:" + BoolText(CanShow()));
    Callbacks().VideoLoaded(true);
    PostLoaded(response);
}

void AdmobRewarded::HandleLoadFailure(const std::optional<AdError>& error) {
    AtNextUpdate([this, error] {
        RetryLoad(lines_.failedToLoad, error);
        PostLoadFailed(error);
    });
}

void AdmobRewarded::HandleOpened() {
    LogServiceDetail("HandleRewardedAdsOpened");
    AtNextUpdate([this] {
        MarkShowing();
        // Withdraws the offer as soon as the video is on screen, without waiting for the drop
        // after it closes.
        Callbacks().VideoLoaded(false);
    });
}

void AdmobRewarded::HandleEarned(const AdResponse& response) {
    // Queued before the kernel test below, so the reward is given even when the analytics step is
    // skipped.
    AtNextUpdate([this] {
        LogDetail("HandleUserEarnedReward");
        Callbacks().VideoRewarded();
    });
    if (!Kernel::IsReady()) return;
    PostStep("admob_reward_earn", AdStep::kRewardEarned,
             {{"ad_source", response.adapter}, {"ad_response_id", response.id}});
}

void AdmobRewarded::HandleClosed(const AdResponse& response) {
    AtNextUpdate([this] {
        FinishShowing();
        ClearOpenedFlagLater();
    });
    PostLastScreenAgain();
    LogServiceDetail("HandleRewardedAdClosed");
    // The screen view above goes out in either case; only the close step depends on the kernel.
    if (Kernel::IsReady()) PostStep("admob_ad_close", AdStep::kClosed, {{"ad_source", response.adapter}});
}

void AdmobRewarded::HandleShowFailure(const AdResponse& response, const AdError& error) {
    AtNextUpdate([this] { GiveUpShowing(); });
    PostShowFailure(response, error);
}

void AdmobRewarded::GiveUpShowing() {
    // Retry() does the real work inside this log call. Arguments are evaluated even while logFail
    // is off, so removing the line would also remove the drop and the reload. After a successful
    // load retryAttempt_ is 1; giving up makes it 2, and the line reports 8.
    LogDetail(fmt::format("HandleOnRewardAdFailedToShow retryDelay-{}", Retry()));
    SetOpenedFlag(false);
    // The drop inside Retry() reports a loss only for a video that could be shown; this call
    // covers the case where there was none.
    Callbacks().VideoLoaded(false);
}

}  // namespace Orvik
