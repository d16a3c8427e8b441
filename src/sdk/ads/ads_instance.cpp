/*
 * Keeps the state that ad networks share: the callbacks, the one-time ready report and which of
 * the two banners is in use.
 */
#include "sdk/ads/ads_instance.h"

#include "core/remote/remote_config_helper.h"

namespace Orvik {

ENGINE_REGISTER(AdsInstance);

bool AdsInstance::LoadNative() const { return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_native_ads); }

void AdsInstance::SetupAction(int index, AdsCallbacks callbacks, bool bannerShow) {
    index_ = index;
    callbacks_ = std::move(callbacks);
    showBanner = bannerShow;
}

void AdsInstance::CheckInitialized() {
    if (reportedReady_ || !Initialized() || !ConsentReady()) return;
    // Set before the call, so that a callback leading back here cannot report twice.
    reportedReady_ = true;
    callbacks_.InitializedEvent(index_);
}

bool AdsInstance::SwitchNativeBanner(bool toNative) {
    if (toNative == isNative_ || (toNative && !IsNativeReady())) return false;
    if (toNative) {
        HideBanner();
        ShowNativeBanner();
        isNative_ = true;
    } else {
        isNative_ = false;
        HideNativeBanner();
        ShowBanner();
    }
    return true;
}

std::string AdsInstance::GetLast(std::string_view source, int tailLength) {
    // For "abcdef", a length of 2 gives "ef" and 7 gives an empty string.
    if (tailLength < 0 || tailLength > Count(source)) return {};
    return std::string(source.substr(source.size() - tailLength));
}

}  // namespace Orvik
