/*
 * Reports paid ad revenue to two back-ends and holds the per-run tracker state that other
 * analytics code reads. `LogRevenue` turns the ad type into its name, sends the ad to Firebase and
 * to attribution, then adds the amount to the stored lifetime sum. The Firebase report depends on
 * the ready flag, which `FireBaseController::InitializeFirebase` raises; attribution and the
 * lifetime sum do not wait for it. Both reports take the ad source from `GetNetworkName`, so they
 * name it alike.
 */
#include "sdk/analytics/analytic_tracker.h"

#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "engine/services/services.h"
#include "sdk/analytics/lifetime_value.h"
#include "sdk/analytics/tracking_helper.h"

namespace Vostrel::VostrelAnalyticTracker {

namespace {

constexpr double kMicrosPerUnit = 1'000'000;

struct TrackerState {
    std::string rewardedLogName;
    std::string interstitialLogName;
    bool firebaseReady = false;
};

}  // namespace

// Returns a reference into the run's state, so a caller can assign the placement through it.
// `FireBaseController` reads both names when it reports revenue, since its own method is given no
// placement.
std::string& RewardedLogName() { return PerRun<TrackerState>().rewardedLogName; }
std::string& InterstitialLogName() { return PerRun<TrackerState>().interstitialLogName; }

bool FirebaseReady() { return PerRun<TrackerState>().firebaseReady; }
void SetFirebaseReady(bool ready) { PerRun<TrackerState>().firebaseReady = ready; }

float KxLtvIaa() { return Orvik::kLifetimeAdRevenue.Get(); }
void SetKxLtvIaa(float value) { Orvik::kLifetimeAdRevenue.Set(value); }

void LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& precision,
                AdTypeLog adType, const LogText& fbInstanceId, const std::string& placement,
                const std::string& currencyCode) {
    const std::string format = EnumName(adType);
    LogFirebaseRevenue(platform, adapter, revenue, precision, format, fbInstanceId, placement, currencyCode);
    LogAppsFlyerAdRevenue(platform, adapter, revenue, format, fbInstanceId, placement, currencyCode);
    // Comes last, so an exception from `GetNetworkType` leaves the lifetime sum unchanged. The sum
    // is kept as a float, hence the narrowing.
    SetKxLtvIaa(KxLtvIaa() + static_cast<float>(revenue));
}

void LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& precision,
                        const std::string& adType, const LogText& fbInstanceId, const std::string& placement,
                        const std::string& currencyCode) {
    if (!FirebaseReady()) return;
    // The amount goes out in two forms: a revenue of 0.0125 gives a `valuemicros` of 12500, while
    // `value` is narrowed to float and widened again, so 0.1 is sent as about 0.1000000015.
    Services::Get<Analytics>().LogEvent(EnumName(EventNameEnum::paid_ad_impression),
                                        {{"valuemicros", revenue * kMicrosPerUnit},
                                         {"value", double{static_cast<float>(revenue)}},
                                         {"currency", currencyCode},
                                         {"precision", precision},
                                         {"ad_format", adType},
                                         {"fb_instance_id", fbInstanceId},
                                         {"ad_placement", placement},
                                         {"ad_source", VostrelTrackingHelper::GetNetworkName(adapter, platform)},
                                         {"ad_platform", EnumName(platform)}});
}

void LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& adType,
                           const LogText& /*firebaseInstanceId*/, const std::string& placement,
                           const std::string& currencyCode) {
    Log::Info(fmt::format("orvik logAdRevenue adapter:{},platform:{},revenue{}", adapter, EnumName(platform), revenue));
    // The ad type fills both `ad_type` and `ad_unit`, and the placement both `placement` and
    // `segment`. An unmapped platform throws while this argument is being built, before the report
    // is sent.
    Services::Get<Attribution>().LogAdRevenue({.network = VostrelTrackingHelper::GetNetworkName(adapter, platform),
                                               .mediation = GetNetworkType(platform),
                                               .revenue = revenue,
                                               .currencyCode = currencyCode,
                                               .extra = {{"af_quantity", "1"},
                                                         {"ad_type", adType},
                                                         {"ad_unit", adType},
                                                         {"placement", placement},
                                                         {"segment", placement}}});
}

MediationNetwork GetNetworkType(AdsPlatform platform) {
    switch (platform) {
        case AdsPlatform::applovinmax: return MediationNetwork::AppLovinMax;
        case AdsPlatform::googleadmob: return MediationNetwork::GoogleAdMob;
        case AdsPlatform::ironsource: return MediationNetwork::IronSource;
    }
    // The switch has no default, so a compiler that checks enum switches can point out a platform
    // added without a mapping. At run time such a value ends here.
    throw std::out_of_range("platform");
}

}  // namespace Vostrel::VostrelAnalyticTracker
