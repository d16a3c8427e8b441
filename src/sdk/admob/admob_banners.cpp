/*
 * Loads and runs the two banner kinds: a strip that is on screen once loaded and a medium
 * rectangle that is hidden on load. A request passes the format's own check, then the connection,
 * consent and settings checks, and then creates a view whose events come back through
 * ForThisView(), which ignores events of a view that has since been dropped. Changes of state
 * caused by those events wait for the network's next update. A failed load or a closed page ends
 * in RequestAfter(), which starts the cycle again.
 */
#include "sdk/admob/admob_banners.h"

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_helper.h"
#include "sdk/admob/ads_instance_admob.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/tracking_script.h"

namespace Orvik {
namespace {

// With this cap the delays run 8, 8, 8, 16, 32, 64 and then 128 seconds for as long as loading
// fails, 128 being 2 to the power 7.
constexpr int kRetryCap = 7;
constexpr float kReloadSeconds = 0.5f;
constexpr float kReportSeconds = 0.1f;
/// The page behind a banner counts as open for this long after it has closed.
constexpr float kStillOpenSeconds = 5;

}  // namespace

// The number of the present view is taken when the callback is wrapped and compared when it fires.
// If view 4 is replaced while its callback waits, viewNumber_ is 5 by then and the callback does
// nothing. The comparison comes once, at the start, so a callback that drops its own view still
// runs to its end.
template <class Callback>
auto AdmobBannerFormat::ForThisView(Callback callback) const {
    return instance_.WhileAlive([this, number = viewNumber_, callback = std::move(callback)](const auto&... arguments) {
        if (number == viewNumber_) callback(arguments...);
    });
}

// Raising the number is what silences the old view's callbacks; clearing view_ alone would let
// them act on its successor.
void AdmobBannerFormat::Drop() {
    ++viewNumber_;
    view_ = nullptr;
}

void AdmobBannerFormat::RequestAfter(float seconds) {
    LogAds(fmt::format("IeRequest{}", traits_.name));
    AdmobFormat::RequestAfter(seconds);
}

void AdmobBannerFormat::RequestIfMissing() {
    if (state_ == AdsState::NotStart || state_ == AdsState::Failed || state_ == AdsState::Closed) Request();
}

// The checks differ in what follows. Without a connection or consent the request is tried again
// with back-off, whereas a refusal by MayRequest(), NoAds() or NotShowBanner() schedules no retry
// here.
void AdmobBannerFormat::Request() {
    if (!MayRequest()) return;
    if (!Kernel::IsInternetConnection()) {
        LogServiceDetail(fmt::format("AdsInstanceAdmob: Request{} failed no Internet", traits_.name));
        return HandleLoadFailure(std::nullopt);
    }
    if (!instance_.ConsentReady()) {
        LogServiceDetail("AdsInstanceAdmob: Consent is not set");
        return HandleLoadFailure(std::nullopt);
    }
    if (AdsManager::NoAds()) return LogAds("Banner not show NoAds");
    if (AdsManager::NotShowBanner()) return LogAds(notShowLine_);
    // This also removes a view that is already there, which the two checks above do not.
    if (!instance_.showBanner) return Reset();
    if (state_ == AdsState::Requesting || !instance_.IsInitialized()) return;

    LogDetail(fmt::format("AdsInstanceAdmob: Request{}{}", traits_.name, ShortUnitId()));
    // Drop() has to come before MakeEvents(), whose wrappers record the view number that it sets.
    Drop();
    view_ = Network().LoadBanner(traits_.format, UnitId(), MakeEvents());
    state_ = AdsState::Requesting;
    PostRequest();
}

AdEvents AdmobBannerFormat::MakeEvents() {
    // Reads view_ at the time of the call, not when the handlers are built, because the view does
    // not exist yet at that point. A missing response becomes a default AdResponse.
    const auto response = [this] { return view_->Response().value_or(AdResponse()); };
    const auto loaded = [this, response] {
        // The state must be Loaded before OnLoaded() runs: the native banner hides itself there,
        // and SetVisible(false) works only from Loaded.
        state_ = AdsState::Loaded;
        const AdResponse served = response();
        adapter_ = served.adapter;
        OnLoaded();
        PostLoaded(served);
    };
    const auto opened = [this] {
        OnOpened();
        LogDetail(fmt::format("Handle{}AdOpened event received", traits_.name));
    };
    const auto closed = [this] {
        Reset();
        Callbacks().OnBannerShow(false);
        RequestAfter(kReloadSeconds);
        LogDetail(fmt::format("Handle{}AdClosed event received", traits_.name));
    };
    // The view number is tested on arrival and again at the next update, because the view may be
    // dropped in between.
    const auto later = [this](Action action) {
        return ForThisView([this, action = std::move(action)] { AtNextUpdate(ForThisView(action)); });
    };

    return {
        .loaded = later(loaded),
        .failed = ForThisView([this](const AdError& error) { HandleLoadFailure(error); }),
        .opened = later(opened),
        .paid = ForThisView([this, response](const AdValue& value) { PostPaid(value, response(), PaidPlacement()); }),
        .clicked = ForThisView([this] { PostClick(ClickType(), "banner"); }),
        .closed = ForThisView([this, response, closed] {
            // The close step goes out before the deferred Reset() drops the view, while its
            // response can still be read.
            PostStep("admob_ad_close", AdStep::kClosed,
                     {{"ad_response_id", response().id}, {"ad_source", response().adapter}});
            AtNextUpdate(ForThisView(closed));
        }),
    };
}

void AdmobBannerFormat::HandleLoadFailure(const std::optional<AdError>& error) {
    // Request() comes here too, without an error, before it has made a view. The failure belongs
    // to the present view number, so a Drop() before the next update cancels it together with its
    // retry.
    AtNextUpdate(ForThisView([this, error] {
        state_ = AdsState::Failed;
        OnLoadFailed();
        RetryLoad(fmt::format("Handle{}AdFailedToLoad", traits_.name), error);
        PostLoadFailed(error);
    }));
}

bool AdmobBannerFormat::SetVisible(bool visible) {
    if (state_ != (visible ? AdsState::Hidden : AdsState::Loaded) || !view_) return false;
    view_->SetVisible(visible);
    state_ = visible ? AdsState::Loaded : AdsState::Hidden;
    return true;
}

// Banner

AdmobBanner::AdmobBanner(AdsInstanceAdmob& instance)
    : AdmobBannerFormat(instance, {AdFormat::Banner, AdTypeLog::banner, kRetryCap, Clock::Scaled, "Banner"},
                        "Banner not show NotShowBanner") {}

// Both refusals leave the state at Failed, which RequestIfMissing() accepts, so a later call can
// try again once the id or the remote setting has changed.
bool AdmobBanner::MayRequest() {
    const bool hasId = !UnitId().empty();
    if (hasId && !RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::no_banner)) return true;
    state_ = AdsState::Failed;
    LogAds(hasId ? "RequestBanner Fail RemoteConfigKey.no_banner" : "RequestBanner Fail BannerId null");
    return false;
}

void AdmobBanner::OnLoaded() {
    // Reloads of the same unit add no further log line; only a change of unit does.
    if (std::string unit = UnitId(); unit != lastBanner_) {
        lastBanner_ = std::move(unit);
        LogAds("HandleBannerAdLoaded=" + ShortUnitId());
    }
    AdsManager::SetBannerHeight(view_->HeightInPixels());
    Callbacks().OnBannerShow(true);
}

void AdmobBanner::OnOpened() {
    // The clearing for an earlier page may still be waiting and would otherwise reset the flag
    // while this page is open.
    pendingClear_.Dispose();
    pageIsOpen_ = true;
    AdsManager::SetBannerOpened(true);
    ReportGoneSoon();
}

// The closing of its page drops the view. So may anything else, and then no closing is reported any more.
void AdmobBanner::Drop() {
    AdmobBannerFormat::Drop();
    // Only the first drop after an opening goes on. The reload half a second after a closing calls
    // Drop() again, and without the exchange that would restart the wait of five seconds.
    if (!std::exchange(pageIsOpen_, false)) return;
    ReportGoneSoon();
    pendingClear_ = instance_.After(kStillOpenSeconds, [] { AdsManager::SetBannerOpened(false); });
}

void AdmobBanner::ReportGoneSoon() {
    instance_.After(kReportSeconds, [this] { Callbacks().OnBannerShow(false); });
}

// Native banner

AdmobNativeBanner::AdmobNativeBanner(AdsInstanceAdmob& instance)
    : AdmobBannerFormat(instance,
                        {AdFormat::MediumRectangle, AdTypeLog::native_banner, kRetryCap, Clock::Scaled, "NativeBanner"},
                        "NativeBanner not showNotShowBanner") {}

bool AdmobNativeBanner::MayRequest() {
    if (!UnitId().empty()) return instance_.LoadNative();
    state_ = AdsState::NotStart;
    LogAds("RequestNativeBanner Fail NativeBannerId null");
    return false;
}

void AdmobNativeBanner::OnLoaded() {
    UIDebugLog::Log0("on NativeBanner Load:" + ShortUnitId(), LogType::Service);
    SetVisible(false);
}

}  // namespace Orvik
