#pragma once

#include "sdk/admob/admob_format.h"

namespace Orvik {

/// A format that is a view at the bottom of the screen. Its retry counter is never set back.
class AdmobBannerFormat : public AdmobFormat {
public:
    void Request() override;
    void RequestAfter(float seconds) override;
    /// Requests one unless there is one, or one on its way.
    void RequestIfMissing();
    /// Moves between `Loaded` and `Hidden`; false, doing nothing, from any other state.
    bool SetVisible(bool visible);

protected:
    AdmobBannerFormat(AdsInstanceAdmob& instance, const Traits& traits, const char* notShowLine)
        : AdmobFormat(instance, traits), notShowLine_(notShowLine) {}

    void Drop() override;

    /// The format's own reasons not to ask; they log and set the state.
    virtual bool MayRequest() = 0;
    virtual AdTypeLog ClickType() const = 0;
    virtual std::string PaidPlacement() const = 0;

    // At the next update.
    virtual void OnLoaded() = 0;
    virtual void OnLoadFailed() {}
    virtual void OnOpened() {}

    std::shared_ptr<BannerView> view_;

private:
    AdEvents MakeEvents();
    void HandleLoadFailure(const std::optional<AdError>& error);
    /// Wraps a callback so that it is ignored once the present view has been dropped.
    template <class Callback>
    auto ForThisView(Callback callback) const;

    const char* notShowLine_;
    int viewNumber_ = 0;
};

/// The strip across the screen, which shows as soon as it has loaded.
class AdmobBanner final : public AdmobBannerFormat {
public:
    explicit AdmobBanner(AdsInstanceAdmob& instance);

private:
    bool MayRequest() override;
    AdTypeLog ClickType() const override { return AdTypeLog::banner; }
    std::string PaidPlacement() const override { return "banner"; }
    void OnLoaded() override;
    void OnLoadFailed() override { ReportGoneSoon(); }
    void OnOpened() override;
    void Drop() override;
    void ReportGoneSoon();

    std::string lastBanner_;
    Subscription pendingClear_;
    bool pageIsOpen_ = false;
};

/// The medium rectangle, which stays hidden until the ads service switches to it.
class AdmobNativeBanner final : public AdmobBannerFormat {
public:
    explicit AdmobNativeBanner(AdsInstanceAdmob& instance);

private:
    bool MayRequest() override;
    AdTypeLog ClickType() const override { return AdTypeLog::native; }
    std::string PaidPlacement() const override { return {}; }
    void OnLoaded() override;
};

}  // namespace Orvik
