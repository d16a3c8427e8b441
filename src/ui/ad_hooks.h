#pragma once

#include <string>

namespace Orvik {

/// Reports a step on the player's way to an ad, once analytics is initialised.
void LogAdFunnel(const std::string& eventName, const std::string& flowStep, const std::string& placement);

/// Asks the ads service, if there is one, for the native or the standard banner.
void AskForBanner(bool native);

}  // namespace Orvik
