#pragma once

#include "sdk/analytics/records/analytic_log.h"

namespace Vostrel::VostrelTrackingHelper {

/// The records that were posted before analytics had started, oldest first.
std::vector<std::unique_ptr<BaseVostrelAnalyticLog>>& NotReadyQueues();
/// Posts and empties the queue. False while analytics has not started.
bool TryToPostQueues();

/// The ad network behind an adapter's dotted class name; the platform's own when it is not a known one.
std::string GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform);
std::optional<std::string> FindNetworkName(std::string_view splitLower);
std::string GetDefault(AdsPlatform platform);

void CrossAppPromotionClick(const std::string& appId, const std::string& campaign, const AttributionValues& parameters,
                            Component& go);
void CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                 const AttributionValues& parameters);

}  // namespace Vostrel::VostrelTrackingHelper
