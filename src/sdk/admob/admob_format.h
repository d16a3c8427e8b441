#pragma once

#include "engine/services/ad_network.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/analytics/log_parameter.h"

namespace Orvik {

class AdsInstanceAdmob;

/// What the five ad formats of `AdsInstanceAdmob` share: a state, timed requests that back off, and the analytics
/// steps.
///
/// A format acts on a callback of the network in two places. Analytics go out where the callback arrives; state, flags
/// and reloads change at the network's next update. The order of the analytics events depends on that split.
class AdmobFormat {
public:
    using AdsState = AdsInstance::AdsState;

    struct Traits {
        AdFormat format;
        AdTypeLog type;
        /// The longest back-off is 2 to this power, in seconds.
        int retryCap;
        /// What the timed requests wait in.
        Clock clock;
        /// "Reload <name> in 8 seconds"
        const char* name;
    };

    AdmobFormat(const AdmobFormat&) = delete;
    AdmobFormat& operator=(const AdmobFormat&) = delete;
    virtual ~AdmobFormat() = default;

    AdsState State() const { return state_; }

    virtual void Request() = 0;
    /// Takes the place of a request that is already waiting, so that there is never more than one chain of retries.
    virtual void RequestAfter(float seconds);
    /// Drops the ad and goes back to the state before any request.
    void Reset();

protected:
    AdmobFormat(AdsInstanceAdmob& instance, const Traits& traits) : instance_(instance), traits_(traits) {}

    static AdNetwork& Network();
    static void LogAds(std::string_view line);

    virtual void Drop() = 0;

    std::string UnitId() const;
    std::string ShortUnitId() const;
    const AdsCallbacks& Callbacks() const;
    void AtNextUpdate(Action action) const;
    /// Written only while the instance's `logFail` is set.
    void LogDetail(std::string_view line) const;
    void LogServiceDetail(std::string_view line) const;

    /// Counts a failure, drops the ad and asks again later. Gives the delay.
    float Retry();
    /// `Retry` with the two log lines of a failed load.
    void RetryLoad(std::string_view handler, const std::optional<AdError>& error);
    virtual void LogFailedLoad(std::string_view handler, const std::optional<AdError>& error) const;
    /// What a timed request does when its time has come.
    virtual void RequestOnTime() { Request(); }

    void PostStep(const char* event, int step, LogParameters parameters) const;
    void PostRequest() const;
    void PostLoaded(const AdResponse& response) const;
    void PostLoadFailed(const std::optional<AdError>& error) const;
    void PostClick(AdTypeLog type, std::string placement) const;
    void PostPaid(const AdValue& value, const AdResponse& response, std::string placement) const;

    AdsInstanceAdmob& instance_;
    const Traits traits_;
    AdsState state_ = AdsState::NotStart;
    int retryAttempt_ = 0;
    /// The mediation adapter of the last ad that loaded.
    std::string adapter_;

private:
    Subscription pendingRequest_;
};

}  // namespace Orvik
