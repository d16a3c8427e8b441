#include "sdk/analytics/records/milestones.h"

#include "core/kernel/kernel.h"
#include "core/preferences/player_prefs.h"
#include "core/remote/remote_config_controller.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/level_logs.h"

namespace Vostrel::VostrelLogRecursive {

namespace {

const Orvik::FireBaseDefaultSetting& Setting() {
    return Orvik::Kernel::Resolve<Orvik::FireBaseController>().remoteConfigController->setting();
}

void PostOnce(int value, const Orvik::PlayerPrefRemoteArrayInt& milestones, std::string loggedKey, std::string event) {
    if (std::ranges::count(milestones.Value(), value) == 0) return;
    if (!Orvik::PlayerPrefListInt(std::move(loggedKey)).AddDistinct(value)) return;
    CustomVostrelLog(std::move(event)).Post(/*logAf=*/true);
}

}  // namespace

void Log(const VostrelLogLevelStart& levelStart) {
    const std::optional<int> level = ParseInt(levelStart.level.value_or(""));
    if (!level) return;
    PostOnce(*level, Setting().logLevelStart, "start_level_logged",
             fmt::format("{}_start_level_{:04}", levelStart.mode, *level));
}

void Log(const VostrelLogShowInterstitial& /*interstitialLog*/) {
    Orvik::PlayerPrefInt shown("count_interstitial_showed");
    shown.SetValue(shown.Value() + 1);
    PostOnce(shown.Value(), Setting().logInterstitialAdsStart, "start_interstitial_logged",
             fmt::format("show_interstitial_times__{:04}", shown.Value()));
}

}  // namespace Vostrel::VostrelLogRecursive
