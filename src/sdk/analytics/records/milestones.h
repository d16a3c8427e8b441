#pragma once

namespace Vostrel {

class VostrelLogLevelStart;
struct VostrelLogShowInterstitial;

/// Derives one-off events from level starts and interstitials; each goes out at most once per install.
namespace VostrelLogRecursive {

void Log(const VostrelLogLevelStart& levelStart);
/// Also counts the interstitial.
void Log(const VostrelLogShowInterstitial& interstitialLog);

}  // namespace VostrelLogRecursive
}  // namespace Vostrel
