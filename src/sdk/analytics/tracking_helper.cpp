/*
 * Keeps analytics records until analytics has started, works out which ad network stands behind an
 * adapter class, and hands cross-promotion clicks and impressions to the attribution service. The
 * queue belongs to the current run and is emptied by TryToPostQueues, which can be called again
 * until it succeeds. Network names go through a table of lower-case fragments, and the platform's
 * own name steps in when no fragment matches.
 */
#include "sdk/analytics/tracking_helper.h"

#include "engine/services/attribution.h"
#include "engine/services/services.h"
#include "sdk/analytics/analytic_tracker.h"

namespace Vostrel::VostrelTrackingHelper {

namespace {

struct WaitingRecords {
    std::vector<std::unique_ptr<BaseVostrelAnalyticLog>> queue;
};

// A class name that contains `fragment` belongs to `network`. Fragments must be lower case,
// because they are searched for in lower-cased text.
struct Mediation {
    std::string_view fragment;
    std::string_view network;
};

// The first fragment that occurs in a name decides, so the order matters.
constexpr Mediation kMediations[] = {
    {"googleadmanager", "googleadmanager"},
    {"admob", "admob"},
    {"applovin", "applovinmax"},
    {"max", "applovinmax"},
    {"fyber", "fyber"},
    {"appodeal", "appodeal"},
    {"inmobi", "inmobi"},
    {"vungle", "vungle"},
    {"admost", "admost"},
    {"topon", "topon"},
    {"tradplus", "tradplus"},
    {"chartboost", "chartboost"},
    {"facebook", "facebook"},
    {"meta", "facebook"},
    {"mintegral", "mintegral"},
    {"mtg", "mintegral"},
    {"ironsource", "ironsource"},
    {"unity", "unity"},
    {"pangle", "pangle"},
    {"bytedance", "bytedance"},
    {"bidmachine", "bidmachine"},
    {"liftoff", "liftoff"},
    {"mytarget", "mytarget"},
    {"smaato", "smaato"},
    {"tapjoy", "tapjoy"},
    {"verve", "verve"},
    {"yahoo", "yahoo"},
    {"yandex", "yandex"},
    {"google", "admob"},
};

}  // namespace

// Returns the stored vector itself, so whatever a caller appends is what TryToPostQueues later
// takes out.
std::vector<std::unique_ptr<BaseVostrelAnalyticLog>>& NotReadyQueues() { return PerRun<WaitingRecords>().queue; }

bool TryToPostQueues() {
    if (!VostrelAnalyticTracker::FirebaseReady()) return false;
    // The queue is emptied before the first record is posted, so a record that is queued during
    // the loop lands in a new vector and cannot invalidate this iteration.
    for (const auto& record : std::exchange(NotReadyQueues(), {})) {
        Guarded("queued analytics record", [&] { record->Post(record->PostAf(), 0); });
    }
    return true;
}

std::string GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform) {
    // Only the last dotted part counts: "a.b.FacebookAdapter" becomes "facebookadapter" and gives
    // "facebook", whatever the package before it is called.
    const std::optional<std::string> network = FindNetworkName(ToLower(Split(fullNetworkName, '.').back()));
    return network ? *network : GetDefault(platform);
}

std::optional<std::string> FindNetworkName(std::string_view splitLower) {
    // "googleadmanageradapter" also contains "google", but the earlier entry wins. Empty text
    // matches nothing.
    for (const auto& [fragment, network] : kMediations) {
        if (splitLower.find(fragment) != std::string_view::npos) return std::string(network);
    }
    return std::nullopt;
}

std::string GetDefault(AdsPlatform platform) {
    switch (platform) {
        case AdsPlatform::applovinmax: return "applovinmax";
        case AdsPlatform::googleadmob: return "admob";
        case AdsPlatform::ironsource: return "ironsource";
    }
    // Reached by a platform that has no case above, which must not pass as an empty name.
    throw std::out_of_range("platform");
}

void CrossAppPromotionClick(const std::string& appId, const std::string& campaign, const AttributionValues& parameters,
                            Component& /*go*/) {
    Services::Get<Attribution>().AttributeAndOpenStore(appId, campaign, parameters);
    Log::Info("AppsFlyer.attributeAndOpenStore(appId,campaign,parameters,go)");
}

void CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                 const AttributionValues& parameters) {
    Services::Get<Attribution>().RecordPromotionImpression(promotedAppID, campaign, parameters);
}

}  // namespace Vostrel::VostrelTrackingHelper
