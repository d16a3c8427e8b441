#pragma once

#include "core/kernel/base_action.h"
#include "core/kernel/base_service.h"
#include "sdk/analytics/records/ad_logs.h"

namespace Orvik {

class AdsInstance;

/// The ads service. It chooses among the `AdsInstance`s on its node and decides when an ad may show; a refusal is never
/// an error, only a line in the log.
class AdsManager : public BaseService {
public:
    /// The app also waits for consent to be settled.
    bool waitConsentForm = false;
    /// The interstitial on a return to the app heeds the level from which interstitials show.
    bool inFocusIntersLevelCondition = true;
    /// Seconds of play, counted across runs, before the first interstitial.
    int countDownFirstTime = 0;
    int testSwitch = 0;

    /// Once, when every active instance is ready.
    BaseAction<> onReady;
    BaseAction<> onVideoRewarded;
    BooleanAction onVideoLoaded;
    BooleanAction onBannerShow;
    BooleanAction onInterstitialShow;

    // The state of ads in this run. No interstitial shows while any of the first four is set.

    /// The user is being sent to the store, a link, a login or the keyboard. It ends 10 s after the focus returns.
    static bool AppLeaving();
    static void SetAppLeaving(bool leaving);
    /// Starts those 10 s, for a departure that will not happen after all. Leaving again calls it off.
    static void ClearAppLeavingLater();
    static bool VideoOpened();
    static void SetVideoOpened(bool opened);
    static bool OpenAdsOrInterstitialOpened();
    static void SetOpenAdsOrInterstitialOpened(bool opened);
    /// The user is on the page that a banner led to.
    static bool BannerOpened();
    static void SetBannerOpened(bool opened);
    static bool IsAdsOpened();

    /// In pixels.
    static float BannerHeight();
    static void SetBannerHeight(float height);
    static bool NotShowBanner();
    static void SetNotShowBanner(bool notShow);
    /// Ad requests wait while a consent prompt does.
    static bool WaitAtt();
    static void SetWaitAtt(bool wait);
    static BaseAction<bool>& OnInterstitialAdsNotShow();

    static bool NoAds();
    static void SetNoAds(bool noAds);
    static int PlayTimesOrLevel();
    static void SetPlayTimesOrLevel(int value);

    /// Starts the gap before the next interstitial as if one had just shown.
    static void FakeLastTimeShowBanner();
    /// The hook for a tracking permission, which this platform does not ask for.
    static void AskAtt() {}

    bool Initialized() const override;
    bool CalculateWaitConsent() const;
    bool ConsentReady() const { return consentReady_; }
    /// Every active instance has reported ready.
    bool TrueInitialized() const { return trueInitialized_; }
    /// The countdown to the first interstitial is over.
    bool ValidTimePlayShowAds() const { return validTimePlayShowAds_; }
    /// What `IsVideoAdsReady` answered at the last change.
    bool IsVideoReady() const { return isVideoReady_; }
    /// Real time at the last request of each kind.
    float TimeStartVideo() const { return timeStartVideo_; }
    float TimeStartInters() const { return timeStartInters_; }

    virtual bool IsNoAds() const { return NoAds(); }
    void EnableNoAds();
    void DisableNoAds();
    void CheckNoAds();
    /// Drops every loaded ad and loads again.
    void ClearAds();
    void EnableTestAdsThenClearAds();

    void CheckShowBanner();
    void StartEnableBanner();
    void DestroyBanner();
    void SwitchBanner(bool toNative);
    void HideNative();

    bool IsVideoAdsReady() const;
    bool IsInterstitialAdsReady() const;
    bool IsBannerShowing() const;
    bool IsVideoShowing() const;
    bool IsIntersShowing() const;

    template <class Callback>
    Subscription AddOnVideoLoaded(Callback action) {
        return onVideoLoaded.Add(std::move(action));
    }

    /// `rewardedAction` runs once, if and when the reward is earned. Nothing happens unless an ad is ready.
    void ShowVideoAds(Action rewardedAction, Vostrel::VostrelLogVideoRewarded log);
    void ShowVideoAds(Action rewardedAction, const std::string& placementName, const LogParameters& logs = {});

    /// True when an interstitial is on its way. `actionAfterAds` runs in any case: after the ad, or inside the call.
    bool ShowInterstitial(Vostrel::VostrelLogShowInterstitial log, bool isOnFocus = false, bool conditionLevel = true,
                          Action actionAfterAds = {}, int loadingIndex = 0);
    bool ShowInterstitial(const std::string& placementName, bool isOnFocus, int level, const LogParameters& logs = {});
    /// The instance that would show an interstitial now; null, with the reason logged, when none may.
    Ref<AdsInstance> IsInterstitialAdsValid(int level, bool conditionLevel);

    void ShowAdsIds();
    void ShowDebugInspector();
    /// The active instance of exactly that type. Raises `std::out_of_range` when there is none.
    template <class T>
    T& Resolve() const {
        return static_cast<T&>(*instancesByType_.at(&TypeOf<T>()));
    }

protected:
    void OnFirstRun() override;
    void Register() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    /// A game's own veto on all interstitials, and on the one that greets a return to the app.
    virtual bool CustomValid() const { return true; }
    virtual bool OnApplicationFocusValid() const { return true; }

private:
    using Instances = std::vector<Ref<AdsInstance>>;

    static void StartInterstitialGap();
    static float SecondsSinceFullScreenAd();

    Instances ActiveAds() const;
    Routine SetUpInstances();
    void CheckInitialized(int index);
    Routine CountDownToFirstInterstitial();
    void ForEachReady(void (AdsInstance::*operation)()) const;
    Ref<AdsInstance> FirstReady(bool (AdsInstance::*test)() const) const;

    static void LogAdScreen(ParameterValue screenName);
    void OnVideoLoadedChangedHandler();
    void OnVideoFinishHandler();

    std::optional<std::string> ReasonToRefuse(int level, bool conditionLevel) const;
    bool CheckConditionTimeGap(int level) const;
    Ref<AdsInstance> GetInterstitialAds() const;
    void ReportNoInterstitialReady();
    Routine IeShowInterInTransition(Vostrel::VostrelLogShowInterstitial log, bool isOnFocus, Ref<AdsInstance> instance,
                                    Action actionAfterAds, int loadingIndex);
    void ShowInters(Vostrel::VostrelLogShowInterstitial log, bool isOnFocus, AdsInstance& instance);

    void RetryConsent();
    bool PassesReturnCheck();
    void ShowIntersOnFocus();

    /// The rewarded ad that is being watched, until its reward has been granted.
    struct PendingReward {
        Action action;
        Vostrel::VostrelLogVideoRewarded log;
    };

    Instances adsInstances_;
    std::map<const TypeInfo*, Ref<AdsInstance>> instancesByType_;
    /// In the order of their reports.
    Instances readyAdsInstances_;
    std::optional<PendingReward> pendingReward_;
    std::optional<DateTime> lastOutFocusTime_;
    float timeStartVideo_ = 0;
    float timeStartInters_ = 0;
    float lastTimeFailed_ = 0;
    float applicationOutTime_ = 0;
    bool consentReady_ = false;
    bool trueInitialized_ = false;
    bool validTimePlayShowAds_ = false;
    bool isVideoReady_ = false;
    /// A rewarded ad was asked to show and its instance has not yet said how that went.
    bool videoOpening_ = false;
    /// An interstitial waits behind the loading overlay.
    bool interstitialPending_ = false;

    ENGINE_TYPE(AdsManager, BaseService, (waitConsentForm, inFocusIntersLevelCondition, countDownFirstTime, testSwitch))
};

}  // namespace Orvik
