/*
 * Gives the ads service the game's side of three questions: whether ads are off, whether the focus
 * check passes for the dialog on screen, and when the banner must yield to a native popup. Missing
 * UI objects do not block an answer: the first falls back to `NoAds()`, the second to true.
 */
#include "sdk/ads/orvik_ads_manager.h"

#include "core/kernel/root_view.h"
#include "game/flow/base_game_controller.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr float kSecondsBeforeBannerWatch = 10;
constexpr float kBannerWatchPeriod = 1;

}  // namespace

ENGINE_REGISTER(OrvikAdsManager);

bool OrvikAdsManager::IsNoAds() const {
    const Ref<RootView> root = RootView::rootView();
    return (root && root->gameController && root->gameController->CustomNoAds()) || NoAds();
}

void OrvikAdsManager::Register() {
    AdsManager::Register();
    videoAdsReady.Set(IsVideoAdsReady());
    AddOnVideoLoaded([this](bool ready) { videoAdsReady.Set(ready); });
}

void OrvikAdsManager::OnKernelLoaded() {
    if (!popupManager) return;
    After(kSecondsBeforeBannerWatch, [this] {
        Every(kBannerWatchPeriod, [this] {
            // The reference is tested again on each tick because the earlier test ran before the
            // delay. The watch only turns the banner off.
            if (popupManager && popupManager->IsNativePopupOnShow()) SwitchBanner(false);
        });
    });
}

bool OrvikAdsManager::OnApplicationFocusValid() const {
    const Ref<RootView> root = RootView::rootView();
    if (!root || !root->screenRoot || !root->screenRoot->dialogController) return true;
    const Ref<BaseDialog> dialog = root->screenRoot->dialogController->CurrentDialog();
    return !dialog || !dialog->turnOffInFocusAds;
}

}  // namespace Orvik
