/*
 * Holds the request cycle, the back-off and the analytics calls that the ad formats build on. A
 * failed load goes through RetryLoad() to Retry(), which counts it, drops the ad and sets a timer;
 * the timer calls RequestOnTime(), which by default calls the format's Request(). Work that has to
 * wait is handed to AtNextUpdate(), while PostStep() sends the numbered analytics steps and keeps
 * standard exceptions raised by the logging from its caller.
 */
#include "sdk/admob/admob_format.h"

#include <limits>

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "engine/services/services.h"
#include "sdk/admob/ads_instance_admob.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/ad_logs.h"
#include "sdk/analytics/tracking_script.h"

namespace Orvik {
namespace {

/// The shortest back-off is 2 to this power, in seconds.
constexpr int kFirstRetryPower = 3;
constexpr float kMicrosPerUnit = 1'000'000;

FireBaseController& AnalyticsService() { return Kernel::Resolve<FireBaseController>(); }

}  // namespace

AdNetwork& AdmobFormat::Network() { return Services::Get<AdNetwork>(); }

void AdmobFormat::LogAds(std::string_view line) { UIDebugLog::Log0(line, LogType::Ads); }

void AdmobFormat::LogDetail(std::string_view line) const {
    if (instance_.logFail) LogAds(line);
}

void AdmobFormat::LogServiceDetail(std::string_view line) const {
    if (instance_.logFail) UIDebugLog::Log0(line, LogType::Service);
}

std::string AdmobFormat::UnitId() const { return instance_.UnitId(traits_.format); }
std::string AdmobFormat::ShortUnitId() const { return AdsInstanceAdmob::ShortId(UnitId()); }
const AdsCallbacks& AdmobFormat::Callbacks() const { return instance_.Callbacks(); }

// The actions capture this, so they pass through WhileAlive() before the network queues them. What
// they need of an event must be captured by value, since the event's arguments may be gone by the
// next update.
void AdmobFormat::AtNextUpdate(Action action) const {
    Network().RunAtNextUpdate(instance_.WhileAlive(std::move(action)));
}

void AdmobFormat::RequestAfter(float seconds) {
    // Of the methods here, only RequestAfter() cancels a waiting request. Reset() and a direct
    // Request() leave the timer running, so a request can still follow a Reset().
    pendingRequest_.Dispose();
    pendingRequest_ = instance_.After(seconds, [this] { RequestOnTime(); }, traits_.clock);
}

void AdmobFormat::Reset() {
    state_ = AdsState::NotStart;
    Drop();
}

// The counter keeps counting past the cap, which only bounds the delay.
float AdmobFormat::Retry() {
    // Stopping at the largest int avoids signed overflow, which is undefined behaviour.
    if (retryAttempt_ < std::numeric_limits<int>::max()) ++retryAttempt_;
    // The exponent is the attempt number, held between kFirstRetryPower and the cap. With a cap of
    // 7, attempt 2 waits 8 seconds, attempt 5 waits 32 and attempt 9 waits 128.
    const auto delay = static_cast<float>(1 << std::max(std::min(retryAttempt_, traits_.retryCap), kFirstRetryPower));
    Drop();
    RequestAfter(delay);
    return delay;
}

void AdmobFormat::RetryLoad(std::string_view handler, const std::optional<AdError>& error) {
    const float delay = Retry();
    LogFailedLoad(handler, error);
    LogDetail(fmt::format("Reload {} in {} seconds", traits_.name, delay));
}

void AdmobFormat::LogFailedLoad(std::string_view handler, const std::optional<AdError>& error) const {
    LogDetail(fmt::format("{} ({})  event received with message: {}", handler, ShortUnitId(),
                          error ? error->message : "adError=null"));
}

// An ad must go on loading and showing whatever becomes of its analytics.
void AdmobFormat::PostStep(const char* event, int step, LogParameters parameters) const {
    // Resolved ahead of the try block because the handler reports to the same service.
    FireBaseController& analytics = AnalyticsService();
    try {
        analytics.LogEvent(event, analytics.GetAdmobParameter(step, std::move(parameters), traits_.type));
    } catch (const std::exception& error) {
        analytics.LogCrashException(error);
    }
}

void AdmobFormat::PostRequest() const { PostStep("admob_ad_request", AdStep::kRequested, {{"ad_id", ShortUnitId()}}); }

void AdmobFormat::PostLoaded(const AdResponse& response) const {
    PostStep("admob_ad_load_success", AdStep::kLoaded,
             {{"ad_source", response.adapter}, {"ad_response_id", response.id}});
}

void AdmobFormat::PostLoadFailed(const std::optional<AdError>& error) const {
    // Failures found before the network was asked, such as no connection or no consent, carry no
    // error and post nothing, just as they posted no request step.
    if (error) PostStep("admob_ad_load_fail", AdStep::kLoadFailed, {{"error_code", error->code}});
}

void AdmobFormat::PostClick(AdTypeLog type, std::string placement) const {
    Vostrel::VostrelPaidAdClick click;
    click.ad_format = type;
    click.ad_placement = std::move(placement);
    click.fb_instance_id = AnalyticsService().FirebaseInstanceId();
    click.Post();
}

// The shown step goes out on the paid event, at once, and the revenue record follows at the next
// update. The step carries raw micros and the record whole units: 2,500,000 in the one is 2.5 in
// the other. adapter_ is copied now because another load may overwrite it before the update.
void AdmobFormat::PostPaid(const AdValue& value, const AdResponse& response, std::string placement) const {
    const auto micros = static_cast<float>(value.micros);
    AtNextUpdate([this, value, micros, adapter = adapter_, placement = std::move(placement)] {
        LogDetail(EnumName(traits_.type) + " HandleAdPaidEvent event received ");
        Vostrel::VostrelAnalyticTracker::LogRevenue(AdsPlatform::googleadmob, adapter, micros / kMicrosPerUnit,
                                                    value.precision, traits_.type,
                                                    AnalyticsService().FirebaseInstanceId(), placement, value.currency);
    });
    PostStep("admob_ad_open_success", AdStep::kShown,
             {{"ad_source", response.adapter}, {"ad_value", micros}, {"ad_response_id", response.id}});
}

}  // namespace Orvik
