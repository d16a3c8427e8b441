/*
 * Takes one ad network from consent to loaded ads and keeps them fresh. SetupAction settles
 * consent and starts a routine that waits for analytics and consent before it initializes the SDK;
 * the SDK's completion callback then leads to the first requests. Unit ids are worked out from the
 * kUnits table at each UnitId call, so a change of test mode or remote configuration shows at the
 * next call. Showing and hiding go to the format objects, and results go out through the callbacks
 * that AdsInstance::SetupAction stores.
 */
#include "sdk/admob/ads_instance_admob.h"

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_helper.h"
#include "core/remote/shared_remote_config_controller.h"
#include "core/utilities/sdk_extensions.h"
#include "engine/services/services.h"
#include "foundation/text/bool_text.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {
namespace {

using Key = RemoteConfigKey;
using RemoteConfigHelper::GetValueBoolean;

// An upper bound: analytics that is ready sooner ends the wait, and analytics that never gets
// ready cannot hold the ads back.
constexpr float kSecondsToWaitForAnalytics = 3;
/// After this long without a return to the app, the loaded ads are stale.
constexpr float kStaleSeconds = 1800;

/// Where the unit id of a format may come from.
struct UnitSources {
    AdFormat format;
    // Differs from `format` only for MediumRectangle, which borrows the banner's test unit.
    AdFormat testFormat;
    const char* logName;
    // A pointer to the member, so that UnitId can read the field and FillTestAdsId can overwrite
    // it.
    std::string AdsInstanceAdmob::* own;
    Key stored;
    // Read only while enabled_pam is on.
    Key pam;
    Key byLevel;
};

// UnitId uses the row it finds without testing for the end, so a format passed to it must have a
// row here.
constexpr std::array kUnits{
    UnitSources{AdFormat::Banner, AdFormat::Banner, "BannerId", &AdsInstanceAdmob::bannerId, Key::admob_banner_ad_id,
                Key::pam_admob_banner_id, Key::by_level_condition_admob_banner_id},
    UnitSources{AdFormat::Interstitial, AdFormat::Interstitial, "InterstitialId", &AdsInstanceAdmob::interstitialId,
                Key::admob_inter_ad_id, Key::pam_admob_interstitial_id, Key::by_level_condition_admob_interstitial_id},
    UnitSources{AdFormat::Rewarded, AdFormat::Rewarded, "VideoId", &AdsInstanceAdmob::videoId,
                Key::admob_rewarded_ad_id, Key::pam_admob_rewarded_id, Key::by_level_condition_admob_rewarded_id},
    UnitSources{AdFormat::AppOpen, AdFormat::AppOpen, "OpenId", &AdsInstanceAdmob::openId, Key::admob_open_ad_id,
                Key::pam_admob_open_id, Key::by_level_condition_admob_open_id},
    UnitSources{AdFormat::MediumRectangle, AdFormat::Banner, "NativeBannerId", &AdsInstanceAdmob::nativeBannerId,
                Key::admob_native_banner_ad_id, Key::pam_admob_native_id, Key::by_level_condition_admob_native_id},
};

AdNetwork& Network() { return Services::Get<AdNetwork>(); }

void LogAds(std::string_view line) { UIDebugLog::Log0(line, LogType::Ads); }

void PostStartUpEvent(const char* event, const char* sequence) {
    Kernel::Resolve<FireBaseController>().LogEvent(event, "flow_seq", sequence);
}

}  // namespace

ENGINE_REGISTER(AdsInstanceAdmob);
ENGINE_REGISTER_METHODS(AdsInstanceAdmob, ResetGDPR, LoadGDPR, RequestNewAds, ShowId, ShowDebugger);

// The first source that applies wins: the test unit, then a non-empty `pam` value, then the stored
// id, which the player's level may replace.
std::string AdsInstanceAdmob::UnitId(AdFormat format) const {
    const UnitSources& sources = *std::ranges::find(kUnits, format, &UnitSources::format);
    if (testAds && !forceDisableTestAds.Value()) return Network().TestUnit(sources.testFormat);
    if (GetValueBoolean(Key::enabled_pam)) {
        // An empty value falls through to the stored id, so `pam` can be switched on before each
        // format has one.
        if (std::string id = RemoteConfigHelper::GetValueString(sources.pam); !id.empty()) return id;
    }
    const std::string stored = PlayerPrefRemoteString(sources.stored, this->*sources.own).DefaultValueWhenEmpty();
    const Ref<SharedRemoteConfigController> remote = SharedRemoteConfigController::Current();
    return remote ? remote->GetValueByLevel(sources.byLevel, stored) : stored;
}

// Replaces the ids in the fields themselves, whereas testAds leaves them as they are; remote
// values still come before these in UnitId.
void AdsInstanceAdmob::FillTestAdsId() {
    for (const UnitSources& sources : kUnits) this->*sources.own = Network().TestUnit(sources.testFormat);
}

bool AdsInstanceAdmob::IsRemoteActive() const {
    return RemoteConfigHelper::GetValueString(Key::mediation_platform) == "admob";
}

// Start-up

void AdsInstanceAdmob::SetupAction(int index, AdsCallbacks callbacks, bool bannerShow) {
    Log::Info("orvik " + EnumName(ConsentService().Status()));
    // Comes before the consent step, because LoadGDPR would settle at once on a consent that is
    // still cached.
    if (GetValueBoolean(Key::gdpr_reset)) ResetGDPR();
    // Must precede the consent step: OnConsentSettled can report ready at once, and that single
    // report would go to the empty default callback.
    AdsInstance::SetupAction(index, std::move(callbacks), bannerShow);
    if (ShouldAskForConsent()) {
        LoadGDPR();
    } else {
        OnConsentSettled();
    }
    // Started on both paths, since the routine itself waits for consent.
    StartRoutine(StartNetworkWhenAllowed());
}

// gdpr_force decides first, then loadGDPR unless gdpr_ignore is on, then the start day. With a
// start day of 100, day 99 gives false and day 100 gives true.
bool AdsInstanceAdmob::ShouldAskForConsent() const {
    const bool forced = GetValueBoolean(Key::gdpr_force);
    const bool asks = forced || (loadGDPR && !GetValueBoolean(Key::gdpr_ignore));
    Log::Info(BoolText(asks) + "RemoteConfigKey.gdpr_force.GetValueBoolean()" + BoolText(forced));
    if (asks) return true;

    const std::int64_t startDay = RemoteConfigHelper::GetValueInt(Key::start_gdpr_date);
    if (SdkExtenstions::GetEpochDate() < startDay) return false;
    Log::Info(fmt::format("{}RemoteConfigKey.StartGdprDate.GetValueInt(){}", BoolText(true), startDay));
    return true;
}

Routine AdsInstanceAdmob::StartNetworkWhenAllowed() {
    for (float left = kSecondsToWaitForAnalytics; left > 0 && !FireBaseController::DependencyStatusAvailable();
         left -= Time::Delta()) {
        co_await NextFrame();
    }
    // Has no time limit, so the SDK stays unstarted until consent is settled.
    co_await Until([this] { return ConsentReady(); });
    Log::Info("orvik wait to consent ready : pass");
    // Asked again, because the loop above may have ended by running out of time.
    SetupAdmob(FireBaseController::DependencyStatusAvailable());
}

void AdsInstanceAdmob::SetupAdmob(bool logFireBaseInitFinish) {
    Log::Info("orvik SetupAdmob");
    Network().SetTestDevices(TestDevices(testDeviceIds));
    Network().Initialize(
        WhileAlive([this](const AdNetwork::AdapterStates& status) { HandleInitCompleteAction(status); }));
    // The start event is dropped when the kernel is not ready or analytics did not come in time.
    if (Kernel::IsReady() && logFireBaseInitFinish) PostStartUpEvent("admob_sdk_init_start", "1");
}

void AdsInstanceAdmob::HandleInitCompleteAction(const AdNetwork::AdapterStates& status) {
    Log::Info("orvik SetupAdmob HandleInitCompleteAction");
    Kernel::KernelLoaded([] { PostStartUpEvent("admob_sdk_init_complete", "2"); });
    ShowId();
    // `status` is captured by value, because the reference may not outlive this callback.
    Network().RunAtNextUpdate(WhileAlive([this, status] {
        LogAds("admob : _initialized");
        status_ = status;
        LogAdapters();
        StartRoutine(WaitToRequest());
    }));
}

Routine AdsInstanceAdmob::WaitToRequest() {
    co_await NextFrame();
    // Holds the first requests back while AdsManager's wait flag is set.
    co_await Until([] { return !AdsManager::WaitAtt(); });
    banner_.RequestAfter(0.5f);
    nativeBanner_.RequestAfter(1);
    interstitial_.RequestAfter(1);
    appOpen_.RequestAfter(1);
    rewarded_.RequestAfter(1);
}

// Consent

void AdsInstanceAdmob::LoadGDPR() {
    // Settling again on a later call is harmless to the ready report, which CheckInitialized sends
    // only once.
    if (IsConsentCached()) return OnConsentSettled();
    Log::Info(" ConsentInformation.Update");
    StartConsentCycle(TestDevices(testDeviceIds));
}

void AdsInstanceAdmob::ResetGDPR() {
    Log::Error("Reset GDPR");
    ConsentService().Reset();
    // Without this, LoadGDPR would still take the cached answer. A ConsentReady that is already
    // true stays true.
    SetConsentCached(false);
}

void AdsInstanceAdmob::OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) {
    Log::Info("orvik OnConsentInfoUpdated IsConsentFormAvailable:" + BoolText(formAvailable));
    if (error) {
        Log::Error("orvik " + *error);
    } else if (formAvailable) {
        Log::Info("orvik LoadConsentForm ConsentInformation.IsConsentFormAvailable()" + BoolText(true));
    }
}

void AdsInstanceAdmob::OnLoadConsentForm(ConsentStatus status) {
    UIDebugLog::Log0("orvik OnLoadConsentForm ConsentInformation.ConsentStatus" + EnumName(status), LogType::Service,
                     true);
}

// Sets both flags before CheckInitialized, which tests both. Ready is therefore reported when
// consent settles, while StartNetworkWhenAllowed has yet to start the SDK.
void AdsInstanceAdmob::OnConsentSettled() {
    SetConsentReady(true);
    SetInitialized(true);
    CheckInitialized();
    NotifyHost();
}

// Reloading

void AdsInstanceAdmob::RequestNewAds() {
    LogAds("RequestNewAds");
    // AdsManager::DisableNoAds ends up here, after the flag may have been cleared for a player
    // without ads.
    showBanner = true;
    for (AdmobFormat* format :
         std::array<AdmobFormat*, 5>{&banner_, &nativeBanner_, &interstitial_, &appOpen_, &rewarded_}) {
        format->Reset();
    }
    // The rewarded ad has just been dropped, so listeners must stop offering it.
    Callbacks().VideoLoaded(false);

    banner_.RequestAfter(1);
    nativeBanner_.RequestAfter(1);
    interstitial_.RequestAfter(2);
    appOpen_.RequestAfter(3);
    rewarded_.RequestAfter(4);
    Kernel::Resolve<FireBaseController>().LogEvent("RequestNewAds");
}

void AdsInstanceAdmob::OnAppFocus(bool focused) {
    // The time is exchanged only on gaining focus, so this measures from one gain to the next.
    // Gains at 100 and 2000 seconds are 1900 apart and reload; another at 2500 does not.
    if (!focused || Time::RealNow() - std::exchange(lastTimeFocus_, Time::RealNow()) <= kStaleSeconds) return;
    banner_.RequestAfter(1);
    nativeBanner_.RequestAfter(1);
    interstitial_.RequestAfter(5);
    rewarded_.RequestAfter(12);
}

// Showing

bool AdsInstanceAdmob::IsInterstitialReady() const {
    return (useOpenAdsAsInterstitial.Value() && IsOpenAdsReady()) || IsRealInterstitialReady();
}

void AdsInstanceAdmob::ShowInterstitial(bool isOnFocus) {
    const bool useOpenAds = useOpenAdsAsInterstitial.Value();
    LogAds("useOpenAdsAsInterstitial.Value " + BoolText(useOpenAds));
    // ShowOpenAds stays last in the condition because it shows the ad. When it returns false, the
    // interstitial takes its place.
    if (!(isOnFocus && useOpenAds && ShowOpenAds())) interstitial_.Show();
}

void AdsInstanceAdmob::CheckShowBanner() {
    banner_.RequestIfMissing();
    nativeBanner_.RequestIfMissing();
}

bool AdsInstanceAdmob::BannerIsShowing() const {
    LogAds(EnumName(banner_.State()));
    return banner_.State() == AdsState::Loaded;
}

// Reports what SetVisible returned, not that showing was asked for.
void AdsInstanceAdmob::ShowBanner() { Callbacks().OnBannerShow(banner_.SetVisible(true)); }

void AdsInstanceAdmob::HideBanner() {
    Callbacks().OnBannerShow(false);
    banner_.SetVisible(false);
}

void AdsInstanceAdmob::DestroyBanner() {
    banner_.Reset();
    // The native banner survives unless banners are off altogether, so showBanner must be up to
    // date before this call.
    if (!showBanner) nativeBanner_.Reset();
    Callbacks().OnBannerShow(false);
}

bool AdsInstanceAdmob::IsNativeReady() const {
    // A hidden native banner still counts as ready, whereas BannerIsShowing accepts Loaded alone.
    return nativeBanner_.State() == AdsState::Loaded || nativeBanner_.State() == AdsState::Hidden;
}

// For testers

void AdsInstanceAdmob::ShowId() {
    for (const UnitSources& sources : kUnits)
        LogAds(fmt::format("AdmobId :{}:{}", sources.logName, ShortId(UnitId(sources.format))));
    LogAdapters();
}

void AdsInstanceAdmob::LogAdapters() const {
    // Prints nothing until the update after initialization has filled status_.
    for (const auto& [adapter, state] : status_)
        LogAds(fmt::format("admob Adapter={} InitializationState={}", adapter, state));
}

void AdsInstanceAdmob::ShowDebugger() {
    Network().OpenInspector([](const std::optional<AdError>& error) {
        if (error) LogAds("OpenAdInspector :" + error->message);
    });
    LogAds(fmt::format("{} ShowDebugger", GetType().Name()));
}

}  // namespace Orvik
