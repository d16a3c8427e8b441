#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// How an ad instance reports to the ads service.
struct AdsCallbacks {
    std::function<void(int index)> InitializedEvent = [](int) {};
    /// True when a rewarded ad has loaded; false when it starts showing, fails to show or is dropped.
    std::function<void(bool ready)> VideoLoaded = [](bool) {};
    /// Only when the reward has been earned.
    Action VideoRewarded = [] {};
    std::function<void(bool shown)> OnBannerShow = [](bool) {};
};

/// The adapter of one ad network, on the node of the `AdsManager`, which decides when an ad may show.
class AdsInstance : public Component {
public:
    /// Where one ad format stands.
    ENGINE_NESTED_ENUM(AdsState, NotStart, Requesting, Failed, Loaded, Showing, Closed, Hidden);

    bool testAds = false;
    /// Cleared for a player who has removed the ads.
    bool showBanner = true;
    /// Taken when remote configuration chooses no network.
    bool isDefault = true;

    virtual bool LoadNative() const;
    virtual bool ConsentReady() const { return consentReady_; }

    /// Called once. A network calls this first and then starts its consent step and its SDK.
    virtual void SetupAction(int index, AdsCallbacks callbacks, bool bannerShow);
    /// Runs the consent step; called again on a return to the app while that has not ended.
    virtual void LoadGDPR() {}
    virtual void OnTrackingYes(bool /*allowed*/) {}
    virtual void FillTestAdsId() {}
    virtual void EnableTestAds() { testAds = true; }
    /// Logs the unit ids in use.
    virtual void ShowId() {}

    virtual void ShowVideoAds() = 0;
    virtual void LoadVideoAds() = 0;
    virtual bool IsVideoAdsReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(bool isOnFocus) = 0;
    /// Requests or shows the banner, if banners are allowed.
    virtual void CheckShowBanner() = 0;
    virtual bool BannerIsShowing() const = 0;
    virtual bool IntersIsShowing() const = 0;
    virtual bool VideoIsShowing() const = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideNativeBanner() = 0;
    virtual void ShowNativeBanner() = 0;
    virtual bool IsNativeReady() const = 0;
    /// Whether remote configuration chooses this network.
    virtual bool IsRemoteActive() const = 0;

    virtual void HideNative() { HideNativeBanner(); }
    /// False when nothing changed.
    virtual bool SwitchNativeBanner(bool toNative);

    /// Drops every loaded ad and loads again.
    virtual void RequestNewAds() = 0;
    virtual void ShowDebugger() = 0;

    virtual std::string BannerId() const = 0;
    virtual std::string InterstitialId() const = 0;
    virtual std::string VideoId() const = 0;
    virtual std::string OpenId() const = 0;
    virtual std::string NativeBannerId() const = 0;

    /// The end of an id, for a log; empty when the id is shorter than that.
    static std::string GetLast(std::string_view source, int tailLength);

protected:
    virtual void SetConsentReady(bool ready) { consentReady_ = ready; }
    virtual bool Initialized() const { return initialized_; }
    virtual void SetInitialized(bool initialized) { initialized_ = initialized; }

    /// Reports ready, once, when both the consent step and the start of the SDK have ended.
    void CheckInitialized();

    const AdsCallbacks& Callbacks() const { return callbacks_; }
    bool IsNative() const { return isNative_; }

private:
    AdsCallbacks callbacks_;
    int index_ = 0;
    bool consentReady_ = false;
    bool initialized_ = false;
    bool reportedReady_ = false;
    bool isNative_ = false;

    ENGINE_TYPE(AdsInstance, Component, (testAds, showBanner, isDefault))
};

}  // namespace Orvik
