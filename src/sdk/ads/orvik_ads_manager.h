#pragma once

#include "sdk/ads/ads_manager.h"

namespace Orvik {

class PopupManager;

/// The ads service as the framework uses it: it knows the game's own no-ads rule and the dialog on screen.
class OrvikAdsManager : public AdsManager {
public:
    /// What the rewarded-video buttons bind to.
    Reactive<bool> videoAdsReady;
    Ref<PopupManager> popupManager;

    const TypeInfo& GetThisType() const override { return TypeOf<AdsManager>(); }
    bool IsNoAds() const override;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    bool OnApplicationFocusValid() const override;

    ENGINE_TYPE(OrvikAdsManager, AdsManager, (popupManager))
};

}  // namespace Orvik
