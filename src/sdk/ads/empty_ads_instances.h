#pragma once

#include "sdk/ads/ads_instance.h"

namespace Orvik {

/// A network that serves nothing and never reports ready, so that a remote switch can name it without harm.
class EmptyAdsInstance : public AdsInstance {
public:
    void ShowVideoAds() override {}
    void LoadVideoAds() override {}
    bool IsVideoAdsReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(bool /*isOnFocus*/) override {}
    void CheckShowBanner() override {}
    bool BannerIsShowing() const override { return false; }
    bool IntersIsShowing() const override { return false; }
    bool VideoIsShowing() const override { return false; }
    void DestroyBanner() override {}
    // There is nothing to start, so it counts as initialized from the outset, although no ad is
    // ever ready.
    bool IsInitialized() const override { return true; }
    void HideBanner() override {}
    void ShowBanner() override {}
    void HideNativeBanner() override {}
    void ShowNativeBanner() override {}
    bool IsNativeReady() const override { return false; }
    // Inactive unless a derived class says otherwise, as `AdsInstanceIronSource` does.
    bool IsRemoteActive() const override { return false; }
    void RequestNewAds() override {}
    void ShowDebugger() override {}

    std::string BannerId() const override { return {}; }
    std::string InterstitialId() const override { return {}; }
    std::string VideoId() const override { return {}; }
    std::string OpenId() const override { return {}; }
    std::string NativeBannerId() const override { return {}; }

    ENGINE_TYPE(EmptyAdsInstance, AdsInstance, ())
};

class AdsInstanceIronSource : public EmptyAdsInstance {
public:
    std::string sdkKey = "0a1b2c3d4";

    // True only when the remote platform name is exactly `iron_source`.
    bool IsRemoteActive() const override;

    ENGINE_TYPE(AdsInstanceIronSource, EmptyAdsInstance, (sdkKey))
};

// Inherits `IsRemoteActive` unchanged, so remote configuration does not make it active.
class AdsInstanceMaxLovin : public EmptyAdsInstance {
public:
    std::string bannerId;
    std::string bannerId_ios;
    std::string interstitialId;
    std::string interstitialId_ios;
    std::string videoId;
    std::string videoId_ios;
    std::string openId;
    std::string openId_ios;
    std::string nativeBannerId;
    std::string nativeBannerId_ios;

    ENGINE_TYPE(AdsInstanceMaxLovin, EmptyAdsInstance,
                (bannerId, bannerId_ios, interstitialId, interstitialId_ios, videoId, videoId_ios, openId, openId_ios,
                 nativeBannerId, nativeBannerId_ios))
};

}  // namespace Orvik
