/*
 * Chooses the ad instances to run, sets them up and passes calls on to those that have reported
 * ready. OnFirstRun picks them and starts a delayed set-up; each then reports back by its index,
 * and the last report fires onReady. Until the first report the ready list is empty, so calls
 * passed through it do nothing and the queries answer false. What is on screen is tracked in a
 * shared AdFlags, while the no-ads choice, the play count and the first countdown are kept in
 * preferences.
 */
#include "sdk/ads/ads_manager.h"

#include "core/logging/ui_debug_log.h"
#include "core/preferences/remote_prefs.h"
#include "core/remote/remote_config_helper.h"
#include "engine/storage/preferences.h"
#include "foundation/text/bool_text.h"
#include "sdk/ads/ads_instance.h"

namespace Orvik {

ENGINE_REGISTER(AdsManager);

namespace {

constexpr char kNoAdsKey[] = "NoAds";
constexpr char kPlayTimesOrLevelKey[] = "PlayTimesOrLevel";
constexpr char kCountDownKey[] = "count_down_to_first_time_show_ads";
constexpr float kSetUpDelaySeconds = 0.5f;
constexpr float kAppLeavingSeconds = 10;

struct AdFlags {
    bool appLeaving = false;
    bool videoOpened = false;
    bool openAdsOrInterstitialOpened = false;
    bool bannerOpened = false;
    bool notShowBanner = false;
    bool waitAtt = false;
    float bannerHeight = 0;
    // Far enough back that no ad seems recent at launch: 5 seconds in, SecondsSinceFullScreenAd
    // gives 1004.
    float lastTimeShowInters = -999;
    Subscription appLeavingEnd;
    BaseAction<bool> onInterstitialAdsNotShow;
};

AdFlags& Flags() { return PerRun<AdFlags>(); }

// The remote value is the default for a preference under the same key. ActiveAds takes an empty
// result as no choice.
std::string MediationPlatform() {
    constexpr auto kKey = RemoteConfigKey::mediation_platform;
    return PlayerPrefRemoteString(kKey, RemoteConfigHelper::GetValueString(kKey)).DefaultValueWhenEmpty();
}

}  // namespace

bool AdsManager::AppLeaving() { return Flags().appLeaving; }

void AdsManager::SetAppLeaving(bool leaving) {
    // Ends a running timer, so that it cannot clear a newer flag. With a timer started at 0
    // seconds and the flag set again at 8, the flag would otherwise be cleared at 10.
    Flags().appLeavingEnd.Dispose();
    Flags().appLeaving = leaving;
}

void AdsManager::ClearAppLeavingLater() {
    if (!AppLeaving()) return;
    // A repeated call starts the ten seconds afresh.
    Flags().appLeavingEnd.Dispose();
    Flags().appLeavingEnd = StartTimer(kAppLeavingSeconds, [] { SetAppLeaving(false); });
}

bool AdsManager::VideoOpened() { return Flags().videoOpened; }
void AdsManager::SetVideoOpened(bool opened) { Flags().videoOpened = opened; }
bool AdsManager::OpenAdsOrInterstitialOpened() { return Flags().openAdsOrInterstitialOpened; }
void AdsManager::SetOpenAdsOrInterstitialOpened(bool opened) { Flags().openAdsOrInterstitialOpened = opened; }
bool AdsManager::BannerOpened() { return Flags().bannerOpened; }
void AdsManager::SetBannerOpened(bool opened) { Flags().bannerOpened = opened; }
bool AdsManager::IsAdsOpened() { return VideoOpened() || OpenAdsOrInterstitialOpened() || BannerOpened(); }

float AdsManager::BannerHeight() { return Flags().bannerHeight; }
void AdsManager::SetBannerHeight(float height) { Flags().bannerHeight = height; }
bool AdsManager::NotShowBanner() { return Flags().notShowBanner; }
void AdsManager::SetNotShowBanner(bool notShow) { Flags().notShowBanner = notShow; }
bool AdsManager::WaitAtt() { return Flags().waitAtt; }
void AdsManager::SetWaitAtt(bool wait) { Flags().waitAtt = wait; }
BaseAction<bool>& AdsManager::OnInterstitialAdsNotShow() { return Flags().onInterstitialAdsNotShow; }

bool AdsManager::NoAds() { return Preferences::GetInt(kNoAdsKey) == 1; }
void AdsManager::SetNoAds(bool noAds) { Preferences::SetInt(kNoAdsKey, noAds); }
int AdsManager::PlayTimesOrLevel() { return Preferences::GetInt(kPlayTimesOrLevelKey); }
void AdsManager::SetPlayTimesOrLevel(int value) { Preferences::SetInt(kPlayTimesOrLevelKey, value); }

// Despite its name, this restarts the gap between full-screen ads and touches no banner state.
void AdsManager::FakeLastTimeShowBanner() { StartInterstitialGap(); }
void AdsManager::StartInterstitialGap() { Flags().lastTimeShowInters = Time::RealNow(); }
float AdsManager::SecondsSinceFullScreenAd() { return Time::RealNow() - Flags().lastTimeShowInters; }

// The base flag is set in OnFirstRun before any instance is set up, so consent is tested here as
// well when it has to be waited for.
bool AdsManager::Initialized() const {
    return BaseService::Initialized() && (consentReady_ || !CalculateWaitConsent());
}

bool AdsManager::CalculateWaitConsent() const {
    return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force) || waitConsentForm;
}

void AdsManager::OnFirstRun() {
    onVideoLoaded.Add([this] { OnVideoLoadedChangedHandler(); });
    onVideoRewarded.Add([this] { OnVideoFinishHandler(); });
    // Chosen before the routine starts, as the routine walks this list after its delay.
    adsInstances_ = ActiveAds();
    StartRoutine(SetUpInstances());
    SetInitialized(true);
}

AdsManager::Instances AdsManager::ActiveAds() const {
    Instances all = GetComponents<AdsInstance>();
    // A lone instance is taken whatever its flags or the configuration say.
    if (all.size() <= 1) return all;

    const auto flagged = std::ranges::find_if(all, &AdsInstance::isDefault);
    const std::string platform = MediationPlatform();
    // With no platform named, only the flagged default runs, and with none flagged there are no
    // ads.
    if (platform.empty()) return flagged != all.end() ? Instances{*flagged} : Instances();

    UIDebugLog::Log("mediation_platform is " + platform, LogType::Service);
    Instances chosen;
    std::ranges::copy_if(all, std::back_inserter(chosen), &AdsInstance::IsRemoteActive);
    // A named platform that no instance claims still gives one: the default, or else the first.
    // This can happen when the name comes from the stored preference, because an instance such as
    // AdsInstanceAdmob checks the remote value itself.
    if (chosen.empty()) chosen.push_back(flagged != all.end() ? *flagged : all.front());
    return chosen;
}

Routine AdsManager::SetUpInstances() {
    co_await Seconds(kSetUpDelaySeconds);
    // One set of callbacks serves all instances; only the ready report carries an index.
    const AdsCallbacks callbacks = {
        .InitializedEvent = WhileAlive([this](int index) { CheckInitialized(index); }),
        .VideoLoaded = WhileAlive([this](bool ready) { onVideoLoaded.Invoke(ready); }),
        .VideoRewarded = WhileAlive([this] { onVideoRewarded.Invoke(); }),
        .OnBannerShow = WhileAlive([this](bool shown) { onBannerShow.Invoke(shown); }),
    };
    for (int index = 0; index < Count(adsInstances_); ++index) {
        const Ref<AdsInstance> instance = adsInstances_[index];
        // The index is the position in adsInstances_, which CheckInitialized looks up, so the list
        // must keep its order. An instance may report ready before this call returns.
        instance->SetupAction(index, callbacks, !IsNoAds());
        // instancesByType_ holds one instance for each type, and emplace refuses a second.
        if (!instancesByType_.emplace(&instance->GetType(), instance).second) {
            throw DataError("a second active ad instance of one type: " + instance->Describe());
        }
    }
}

void AdsManager::CheckInitialized(int index) {
    readyAdsInstances_.push_back(adsInstances_.at(index));
    // The ads may have been removed between its set-up and its report.
    if (IsNoAds()) readyAdsInstances_.back()->showBanner = false;
    // Works as a count because an instance reports at most once. With two instances, reports from
    // 1 and then 0 pass this line only at the second.
    if (readyAdsInstances_.size() != adsInstances_.size()) return;

    onReady.Invoke();
    trueInitialized_ = true;
    onReady.Destroy();
    // A single instance without consent keeps this false for the whole service.
    consentReady_ = std::ranges::all_of(readyAdsInstances_, &AdsInstance::ConsentReady);
}

void AdsManager::Register() {
    BaseService::Register();
    StartRoutine(CountDownToFirstInterstitial());
}

Routine AdsManager::CountDownToFirstInterstitial() {
    // Goes on from the last saved value: with 60 seconds to count and the app closed after 20, the
    // next run starts near 40. At zero the loop is skipped and interstitials are allowed at once.
    for (int left = Preferences::GetInt(kCountDownKey, countDownFirstTime); left > 0;) {
        co_await Seconds(1);
        // Saved at each step, so that closing the app loses about a second at most.
        Preferences::SetInt(kCountDownKey, --left);
    }
    validTimePlayShowAds_ = true;
}

// An instance may report ready meanwhile, which adds to the list.
void AdsManager::ForEachReady(void (AdsInstance::*operation)()) const {
    // By index rather than over a copy: the game asks this every few frames, and a still board allocates nothing.
    for (std::size_t i = 0; i < readyAdsInstances_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Holds its own Ref, since a report during the operation can grow the list and move its
        // elements.
        if (const Ref<AdsInstance> instance = readyAdsInstances_[i]) std::invoke(operation, *instance);
    }
}

// Searches in the order in which the instances reported, not in set-up order, and gives null when
// none passes.
Ref<AdsInstance> AdsManager::FirstReady(bool (AdsInstance::*test)() const) const {
    const auto found = std::ranges::find_if(readyAdsInstances_, test);
    return found != readyAdsInstances_.end() ? *found : nullptr;
}

void AdsManager::EnableNoAds() {
    SetNoAds(true);
    CheckNoAds();
}

void AdsManager::DisableNoAds() {
    SetNoAds(false);
    // Loads everything again, because banners may have been destroyed while the ads were removed.
    ClearAds();
}

void AdsManager::CheckNoAds() {
    // Must come before DestroyBanner: AdsInstanceAdmob drops its native banner only once
    // showBanner is false.
    for (const Ref<AdsInstance>& instance : readyAdsInstances_) instance->showBanner = !IsNoAds();
    DestroyBanner();
}

void AdsManager::ClearAds() { ForEachReady(&AdsInstance::RequestNewAds); }

void AdsManager::EnableTestAdsThenClearAds() {
    // Switched on before the reload, so that the new requests can find the test units.
    ForEachReady(&AdsInstance::EnableTestAds);
    ClearAds();
}

void AdsManager::CheckShowBanner() {
    Log::Info("Vostrel :CheckShowBanner :NoAds=" + BoolText(IsNoAds()));
    if (!IsNoAds()) ForEachReady(&AdsInstance::CheckShowBanner);
}

void AdsManager::StartEnableBanner() {
    // Cleared first, so that code reading the flag during the check finds banners allowed.
    SetNotShowBanner(false);
    CheckShowBanner();
}

void AdsManager::DestroyBanner() { ForEachReady(&AdsInstance::DestroyBanner); }
void AdsManager::HideNative() { ForEachReady(&AdsInstance::HideNativeBanner); }
void AdsManager::ShowAdsIds() { ForEachReady(&AdsInstance::ShowId); }

void AdsManager::SwitchBanner(bool toNative) {
    // Only the instance that reported first is switched, and its answer whether anything changed
    // is not passed on.
    if (!readyAdsInstances_.empty()) readyAdsInstances_.front()->SwitchNativeBanner(toNative);
}

void AdsManager::ShowDebugInspector() {
    if (!readyAdsInstances_.empty()) readyAdsInstances_.front()->ShowDebugger();
}

// In these four queries one ready instance that passes is enough.
bool AdsManager::IsVideoAdsReady() const { return bool(FirstReady(&AdsInstance::IsVideoAdsReady)); }
bool AdsManager::IsBannerShowing() const { return bool(FirstReady(&AdsInstance::BannerIsShowing)); }
bool AdsManager::IsVideoShowing() const { return bool(FirstReady(&AdsInstance::VideoIsShowing)); }
bool AdsManager::IsIntersShowing() const { return bool(FirstReady(&AdsInstance::IntersIsShowing)); }

}  // namespace Orvik
