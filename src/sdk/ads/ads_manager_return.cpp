// The part of `AdsManager` that deals with the user leaving the app and coming back.

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_helper.h"
#include "foundation/text/bool_text.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

namespace {

constexpr float kConsentRetryAfterSeconds = 30;
constexpr float kEarliestSeconds = 3;
constexpr float kLongestPauseSeconds = 1800;
constexpr float kShowDelaySeconds = 0.1f;
constexpr float kBannerOpenedSeconds = 3;

bool Refuse(std::string_view reason) {
    UIDebugLog::Log(reason, LogType::Ads);
    return false;
}

}  // namespace

void AdsManager::OnAppPause(bool paused) {
    UIDebugLog::Log0("OnApplicationPause:pauseStatus=" + BoolText(paused), LogType::Service);
    // Pausing and resuming both move this mark, which `PassesReturnCheck` compares with its limit
    // of 1800 s.
    applicationOutTime_ = Time::RealNow();
}

void AdsManager::OnAppFocus(bool focused) {
    UIDebugLog::Log0("OnApplicationFocus:hasFocus=" + BoolText(focused), LogType::Service);
    // Consent is tried again when the focus is lost as well as when it returns, but not before the
    // clock has passed 30 s.
    if (Time::Now() > kConsentRetryAfterSeconds) RetryConsent();

    if (!focused) {
        lastOutFocusTime_ = DateTime::Now();
    } else if (PassesReturnCheck()) {
        After(kShowDelaySeconds, [this] { ShowIntersOnFocus(); });
    } else {
        // A refused return still has to end the leaving state; on the other branch
        // `ShowIntersOnFocus` does that after its attempt.
        ClearAppLeavingLater();
    }
}

void AdsManager::RetryConsent() {
    for (const Ref<AdsInstance>& instance : adsInstances_) {
        if (!instance->ConsentReady()) instance->LoadGDPR();
    }
}

bool AdsManager::PassesReturnCheck() {
    const DateTime now = DateTime::Now();
    // Taking the stored time out means one departure is measured once. With no departure on record
    // the absence counts as zero.
    const TimeSpan away = now - std::exchange(lastOutFocusTime_, std::nullopt).value_or(now);

    if (!Initialized()) return false;
    if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::turn_off_focus_ads)) {
        return Refuse("RemoteConfigKey.turn_off_focus_ads.GetValueBoolean()True");
    }
    // The division drops fractions: with a limit of 90, an absence of 90.9 s counts as 90 and
    // passes, while 91 s clears the ads.
    if (FireBaseController::FireBaseRemoteReady() &&
        away.ticks / TimeSpan::kTicksPerSecond >
            RemoteConfigHelper::GetValueInt(RemoteConfigKey::seconds_to_dispose_ads)) {
        ClearAds();
        return Refuse("Show inters fail :Dispose all ads");
    }
    if (!Kernel::IsReady()) return Refuse("Show inters fail : Kernel not ready");
    if (Time::Now() < kEarliestSeconds) return Refuse("Show inters fail : Time too soon < 3s");
    if (!OnApplicationFocusValid()) return Refuse("Show inters fail : OnApplicationFocusValid is False");
    if (Time::RealNow() - applicationOutTime_ > kLongestPauseSeconds) {
        // Moving the mark to now keeps the same long absence from refusing the next return too.
        applicationOutTime_ = Time::RealNow();
        return Refuse("Show inters fail : _applicationOutTime too long");
    }
    return true;
}

void AdsManager::ShowIntersOnFocus() {
    const auto log = Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial("on_focus");
    if (!ShowInterstitial(log, /*isOnFocus=*/true, inFocusIntersLevelCondition))
        OnInterstitialAdsNotShow().Invoke(true);
    // This comes after the attempt on purpose: while the user counts as leaving, `ReasonToRefuse`
    // turns the interstitial down, so coming back from the store is not greeted with an ad.
    // `BannerOpened` blocks it in the same way and is lifted 3 s later.
    ClearAppLeavingLater();
    if (BannerOpened()) After(kBannerOpenedSeconds, [] { SetBannerOpened(false); });
}

}  // namespace Orvik
