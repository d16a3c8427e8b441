#pragma once

#include "sdk/admob/admob_format.h"

namespace Orvik {

/// A format whose ads are loaded ahead, shown once and loaded again.
class AdmobFullScreen : public AdmobFormat {
public:
    bool CanShow() const { return ad_ && ad_->CanShow(); }
    /// False when there is no ad that can be shown.
    virtual bool Show();
    void Request() override;

protected:
    /// The log lines in which the formats differ.
    struct Lines {
        const char* noId;
        const char* noInternet;
        const char* failedToLoad;
    };

    /// Formats that share an opened flag share `pendingClear`, so that an earlier ad never clears a later one's flag.
    AdmobFullScreen(AdsInstanceAdmob& instance, Subscription& pendingClear, const Traits& traits, const Lines& lines)
        : AdmobFormat(instance, traits), lines_(lines), pendingClear_(pendingClear) {}

    void Drop() override { ad_ = nullptr; }

    virtual std::string RequestLine() const = 0;
    virtual std::string Placement() const;
    /// Sets or clears the ads service's flag that such an ad is on screen.
    virtual void SetOpenedFlag(bool opened) const;

    // At the next update.
    virtual void OnLoaded(const AdResponse& response) = 0;
    // Where the callback arrives.
    virtual void HandleLoadFailure(const std::optional<AdError>& error);
    virtual void HandleOpened() = 0;
    virtual void HandleEarned(const AdResponse& /*response*/) {}
    virtual void HandleClosed(const AdResponse& response) = 0;
    virtual void HandleShowFailure(const AdResponse& response, const AdError& error) = 0;

    void MarkShowing();
    /// Drops the ad that has been on screen and loads the next, unless a reload has already replaced it.
    void FinishShowing();
    void ClearOpenedFlagLater();
    void PostShowFailure(const AdResponse& response, const AdError& error) const;

    const Lines lines_;
    Subscription& pendingClear_;
    std::shared_ptr<FullScreenAd> ad_;
};

class AdmobInterstitial final : public AdmobFullScreen {
public:
    AdmobInterstitial(AdsInstanceAdmob& instance, Subscription& pendingClear);

private:
    void RequestOnTime() override;
    void LogFailedLoad(std::string_view handler, const std::optional<AdError>& error) const override;
    std::string RequestLine() const override;
    void OnLoaded(const AdResponse& response) override;
    void HandleOpened() override;
    void HandleClosed(const AdResponse& response) override;
    void HandleShowFailure(const AdResponse& response, const AdError& error) override;
};

/// Stands in for an interstitial on a return to the app.
class AdmobAppOpen final : public AdmobFullScreen {
public:
    AdmobAppOpen(AdsInstanceAdmob& instance, Subscription& pendingClear);

    bool Show() override;

private:
    std::string RequestLine() const override { return "AdsInstanceAdmob: RequestOpenAds"; }
    void OnLoaded(const AdResponse& response) override;
    void HandleOpened() override;
    void HandleClosed(const AdResponse& response) override;
    void HandleShowFailure(const AdResponse& response, const AdError& error) override;
};

class AdmobRewarded final : public AdmobFullScreen {
public:
    AdmobRewarded(AdsInstanceAdmob& instance, Subscription& pendingClear);

    bool IsReady() const { return ad_ && state_ == AdsState::Loaded; }
    bool Show() override;

private:
    void Drop() override;
    std::string RequestLine() const override { return "AdsInstanceAdmob: CreateAndLoadRewardedAd"; }
    std::string Placement() const override;
    void SetOpenedFlag(bool opened) const override;
    void OnLoaded(const AdResponse& response) override;
    void HandleLoadFailure(const std::optional<AdError>& error) override;
    void HandleOpened() override;
    void HandleEarned(const AdResponse& response) override;
    void HandleClosed(const AdResponse& response) override;
    void HandleShowFailure(const AdResponse& response, const AdError& error) override;
    void GiveUpShowing();
};

}  // namespace Orvik
