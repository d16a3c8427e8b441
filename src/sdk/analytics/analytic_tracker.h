#pragma once

#include "sdk/analytics/log_parameter.h"

namespace Engine {
enum class MediationNetwork : int;
}

/// The state of analytics in this run, and the reports of ad revenue.
namespace Vostrel::VostrelAnalyticTracker {

/// The placements of the rewarded ad and the interstitial that were asked for last.
std::string& RewardedLogName();
std::string& InterstitialLogName();

/// Records are queued until this is set.
bool FirebaseReady();
void SetFirebaseReady(bool ready);

/// The lifetime ad revenue of this install.
float KxLtvIaa();
void SetKxLtvIaa(float value);

/// Reports one paid ad to analytics and attribution, and adds it to the lifetime revenue.
void LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& precision,
                AdTypeLog adType, const LogText& fbInstanceId, const std::string& placement,
                const std::string& currencyCode);
/// Dropped while analytics has not started.
void LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& precision,
                        const std::string& adType, const LogText& fbInstanceId, const std::string& placement,
                        const std::string& currencyCode);
void LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& adType,
                           const LogText& firebaseInstanceId, const std::string& placement,
                           const std::string& currencyCode);

MediationNetwork GetNetworkType(AdsPlatform platform);

}  // namespace Vostrel::VostrelAnalyticTracker
