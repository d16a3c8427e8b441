#pragma once

#include "core/preferences/remote_prefs.h"
#include "sdk/admob/admob_banners.h"
#include "sdk/admob/admob_full_screen.h"
#include "sdk/consent/consent_cycle.h"

namespace Orvik {

/// The ad instance of the main network. It settles consent, starts the network only then, and keeps one ad of each
/// format loaded; the formats themselves are the `AdmobFormat`s.
class AdsInstanceAdmob : public AdsInstance, public ConsentCycle {
public:
    std::string androidAppId;
    std::string iosAppId;
    /// Writes the verbose log lines.
    bool logFail = true;
    PlayerPrefRemoteBool useOpenAdsAsInterstitial{"use_open_ads_as_interstitial", false};
    PlayerPrefRemoteBool forceDisableTestAds{"force_disable_test_ads", false};
    std::vector<std::string> testDeviceIds{kSampleTestDevice};

    /// The unit ids that hold unless remote configuration names others.
    std::string bannerId, interstitialId, videoId, openId, nativeBannerId;
    /// Those of the other mobile platform.
    std::string bannerId_ios, interstitialId_ios, videoId_ios, openId_ios, nativeBannerId_ios;

    /// Runs the consent cycle at set-up, as far as the remote switches allow.
    bool loadGDPR = false;

    const std::string& AndroidAppId() const { return androidAppId; }
    const std::string& IosAppId() const { return iosAppId; }

    /// Chosen afresh each time, from test mode, remote configuration and the player's level.
    std::string UnitId(AdFormat format) const;
    std::string BannerId() const override { return UnitId(AdFormat::Banner); }
    std::string InterstitialId() const override { return UnitId(AdFormat::Interstitial); }
    std::string VideoId() const override { return UnitId(AdFormat::Rewarded); }
    std::string OpenId() const override { return UnitId(AdFormat::AppOpen); }
    std::string NativeBannerId() const override { return UnitId(AdFormat::MediumRectangle); }
    /// The end of an id, as logs and analytics show it.
    static std::string ShortId(std::string_view id) { return GetLast(id, 6); }
    void FillTestAdsId() override;

    void SetupAction(int index, AdsCallbacks callbacks, bool bannerShow) override;
    void LoadGDPR() override;
    void ResetGDPR();
    bool IsRemoteActive() const override;
    bool IsInitialized() const override { return Initialized(); }
    void RequestNewAds() override;
    void ShowId() override;
    void ShowDebugger() override;

    void RequestInterstitial() { interstitial_.Request(); }
    bool IsInterstitialReady() const override;
    bool IsRealInterstitialReady() const { return interstitial_.CanShow(); }
    void ShowInterstitial(bool isOnFocus) override;
    bool IntersIsShowing() const override { return interstitial_.State() == AdsState::Showing; }

    void RequestOpenAds() { appOpen_.Request(); }
    bool IsOpenAdsReady() const { return appOpen_.CanShow(); }
    bool ShowOpenAds() { return appOpen_.Show(); }

    void RequestRewardedAd() { rewarded_.Request(); }
    /// Videos load by themselves.
    void LoadVideoAds() override {}
    bool IsVideoAdsReady() const override { return rewarded_.IsReady(); }
    void ShowVideoAds() override { rewarded_.Show(); }
    bool VideoIsShowing() const override { return rewarded_.State() == AdsState::Showing; }

    void RequestBanner() { banner_.Request(); }
    void CheckShowBanner() override;
    bool BannerIsShowing() const override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void RequestNativeBanner() { nativeBanner_.Request(); }
    bool IsNativeReady() const override;
    void ShowNativeBanner() override { nativeBanner_.SetVisible(true); }
    void HideNativeBanner() override { nativeBanner_.SetVisible(false); }

protected:
    void OnAppFocus(bool focused) override;

    void OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) override;
    void OnLoadConsentForm(ConsentStatus status) override;
    void OnConsentFormShown() override { RecordImpression(); }
    void OnConsentConfirmed() override { RecordConfirmation(); }
    void OnConsentSettled() override;

private:
    friend class AdmobFormat;

    bool ShouldAskForConsent() const;
    Routine StartNetworkWhenAllowed();
    void SetupAdmob(bool logFireBaseInitFinish);
    void HandleInitCompleteAction(const AdNetwork::AdapterStates& status);
    Routine WaitToRequest();
    void LogAdapters() const;

    Subscription pendingInterstitialClear_;
    Subscription pendingVideoClear_;
    AdmobInterstitial interstitial_{*this, pendingInterstitialClear_};
    AdmobAppOpen appOpen_{*this, pendingInterstitialClear_};
    AdmobRewarded rewarded_{*this, pendingVideoClear_};
    AdmobBanner banner_{*this};
    AdmobNativeBanner nativeBanner_{*this};

    AdNetwork::AdapterStates status_;
    /// In real seconds.
    float lastTimeFocus_ = 0;

    ENGINE_TYPE(AdsInstanceAdmob, AdsInstance,
                (androidAppId, iosAppId, logFail, useOpenAdsAsInterstitial, forceDisableTestAds, testDeviceIds,
                 bannerId, interstitialId, videoId, openId, nativeBannerId, bannerId_ios, interstitialId_ios,
                 videoId_ios, openId_ios, nativeBannerId_ios, loadGDPR))
};

}  // namespace Orvik
