#pragma once

#include "sdk/analytics/records/analytic_log.h"

namespace Vostrel {

struct VostrelLogShowInterstitial : EventLog<VostrelLogShowInterstitial, EventNameEnum::show_interstitial> {
    LogText placement;
    int level = kUnset;
    std::string mode;

    LogParameters GetParameters() const override;
    void Post(bool logAf = false, int debugLog = 0) override;

    ENGINE_RECORD(VostrelLogShowInterstitial, (placement, level, mode))
};

struct VostrelLogVideoRewarded : EventLog<VostrelLogVideoRewarded, EventNameEnum::video_rewarded> {
    LogText placement;
    int level = 0;
    std::string mode;
    std::string item_type;
    std::string item_id;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogVideoRewarded, (placement, level, mode, item_type, item_id))
};

struct VostrelPaidAdClick : EventLog<VostrelPaidAdClick, EventNameEnum::paid_ad_click> {
    AdTypeLog ad_format = AdTypeLog::undefined;
    LogText ad_placement;
    LogText fb_instance_id;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelPaidAdClick, (ad_format, ad_placement, fb_instance_id))
};

struct VostrelLogCrossPromotion : EventLog<VostrelLogCrossPromotion, EventNameEnum::cross_pro> {
    LogParameters GetParameters() const override { return {}; }
};

/// Lets a scene hold an interstitial record.
class InterstitialLogDataView : public Component {
public:
    VostrelLogShowInterstitial data;

    ENGINE_TYPE(InterstitialLogDataView, Component, (data))
};

/// Makes ad records for the current level and mode.
namespace VostrelLogCreator {

VostrelLogShowInterstitial CreateDefaultLogInterstitial(std::string placement);
VostrelLogShowInterstitial CreateDefaultLogInterstitial(ParameterValue placement);
VostrelLogVideoRewarded CreateDefaultLogRewarded(std::string placement, std::string itemType, std::string itemId,
                                                 const Orvik::LogParameters& extra = {});
VostrelLogVideoRewarded CreateDefaultLogRewarded(ParameterValue placement, std::string itemType, std::string itemId);

LogParameters Convert(const Orvik::LogParameters& input);

}  // namespace VostrelLogCreator
}  // namespace Vostrel
