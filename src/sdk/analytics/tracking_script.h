#pragma once

#include "sdk/analytics/log_parameter.h"

namespace Orvik {

/// The steps in the life of an ad, as `GetAdmobLog` is told them.
namespace AdStep {
inline constexpr int kRequested = 3;
inline constexpr int kLoaded = 4;
inline constexpr int kLoadFailed = 5;
inline constexpr int kShown = 10;
inline constexpr int kShowFailed = 11;
inline constexpr int kClosed = 12;
inline constexpr int kRewardEarned = 13;
}  // namespace AdStep

/// Lets a game add parameters to the events of an ad's steps.
class CustomGetTrackingScript : public Component {
public:
    virtual LogParameters GetAdmobLog(int /*step*/, LogParameters input, AdTypeLog /*adType*/) const { return input; }

    ENGINE_TYPE(CustomGetTrackingScript, Component, ())
};

/// Puts the ad's format first, with its placement once it shows and its duration when it closes.
class GetTrackingScript : public CustomGetTrackingScript {
public:
    LogParameters GetAdmobLog(int step, LogParameters input, AdTypeLog adType) const override;

    ENGINE_TYPE(GetTrackingScript, CustomGetTrackingScript, ())
};

}  // namespace Orvik
