/*
 * Turns a press into a rewarded video, and a paid video into the owner's action and the closing of
 * popups or dialogs. Readiness is worked out again on enabling, on a signal from the ads manager
 * and on a custom game condition, and it decides whether the button can be pressed.
 * RewardedHandler() is the video's callback; subclasses add their owner's action to it, and
 * AfterRewarded() follows 0.1 seconds later.
 */
#include "economy/videos/ads_reward_buttons.h"

#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "engine/ui/controls/button.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "sdk/ads/orvik_ads_manager.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr float kReadinessDelay = 0.1f;
constexpr float kAfterRewardedDelay = 0.1f;

}  // namespace

ENGINE_REGISTER(BaseAdsRewardButton, StandaloneAdsButtonView, AdsItemButtonForShopItemView);

void BaseAdsRewardButton::OnKernelLoaded() {
    const auto update = [this] { UpdateReadyToWatchAds(); };
    if (const Ref<OrvikAdsManager> ads = Ads(); IsPresent(ads, "the ads service is no OrvikAdsManager")) {
        // The delay runs on the real clock, so stopped game time does not hold the update back.
        ads->videoAdsReady.Subscribe([this, update] { After(kReadinessDelay, update, Clock::Real); }).AddTo(*this);
    }
    if (IsPresent(watchAdsButton)) watchAdsButton->Clicked.Subscribe([this] { Watch(); }).AddTo(*this);
    SubjectController::NotifyCustomGameCondition().Subscribe(update).AddTo(*this);
    // An OnEnable() that came before loading did nothing, so a button that is already active gets
    // its first update here.
    if (IsActiveAndEnabled()) OnEnabledAndLoaded();
}

void BaseAdsRewardButton::OnEnable() {
    if (IsKernelLoaded()) OnEnabledAndLoaded();
}

Ref<OrvikAdsManager> BaseAdsRewardButton::Ads() const {
    // Only a found manager is kept; after a null result the next call looks again.
    if (!adsManager_) adsManager_ = Kernel::ResolveDirty<AdsManager>().As<OrvikAdsManager>();
    return adsManager_;
}

bool BaseAdsRewardButton::IsVideoReady() const { return Ads() && Ads()->videoAdsReady.Value(); }

void BaseAdsRewardButton::UpdateReadyToWatchAds() {
    const bool ready = CheckReady();
    if (watchAdsButton) watchAdsButton->interactable = ready;
    OrvikExtensions::OnChanged(playableBindings, ready);
}

std::string BaseAdsRewardButton::GetPlacementName() const {
    return BaseGameControllerExtension::GetName(BuiltInEnumType::LogPlacement, AdsLog().placement);
}

void BaseAdsRewardButton::Watch() {
    ShortHand::PlaySound(clickSound);
    if (freeTake) return FreeTake();

    Log::Info("Watch ads");
    if (Ads()) Ads()->ShowVideoAds(WhileAlive([this] { RewardedHandler(); }), AdsLog().CreateDefaultLogRewarded());
}

// Spends the free take without a video. RewardedHandler() is not called from here, so neither the
// owner's action nor the closing follows.
void BaseAdsRewardButton::FreeTake() {
    freeTake = false;
    Log::Info("Handler FreeTake");
}

void BaseAdsRewardButton::RewardedHandler() {
    After(kAfterRewardedDelay, [this] { AfterRewarded(); });
}

void BaseAdsRewardButton::AfterRewarded() {
    // Nothing waits for the popup to finish closing; with CloseAllPopupAndDialog the dialogs are
    // told to close right after.
    const auto closePopup = [] { ScreenRoot().popupManager->CloseCurrentPopupAsObservable().Subscribe(); };
    const auto closeDialogs = [] { ScreenRoot().dialogController->CloseAll(); };
    switch (afterRewarded) {
        case CustomCallback::None: return;
        case CustomCallback::ClosePopup: return closePopup();
        case CustomCallback::CloseDialog: return closeDialogs();
        case CustomCallback::CloseAllPopupAndDialog: closePopup(); return closeDialogs();
    }
    throw std::out_of_range("afterRewarded");
}

void StandaloneAdsButtonView::SetAdsLog(Quantity quantity, double amount, const std::string& adsLog) {
    // The same string serves as the item id and as the name that AfterRewarded() logs.
    adsLog_ = {{.active = true, .amount = amount, .virtualCurrencyName = EnumName(quantity), .itemId = adsLog}, adsLog};
}

void StandaloneAdsButtonView::SetAction(Action onReward) {
    // A new action replaces the earlier ones, and an empty one leaves none.
    action_.Destroy();
    if (onReward) action_.Add(std::move(onReward));
}

void StandaloneAdsButtonView::RewardedHandler() {
    action_.Invoke();
    BaseAdsRewardButton::RewardedHandler();
}

void StandaloneAdsButtonView::AfterRewarded() {
    // The base's delayed call is virtual and lands here, so the log is written after the closing
    // has been asked for, also when nothing closes.
    BaseAdsRewardButton::AfterRewarded();
    if (!adsLog_.adsLog.empty()) RootView::rootView()->LogAds(adsLog_.adsLog);
}

void AdsItemButtonForShopItemView::SetOnReward(Action onAdsRewarded, const std::vector<Product>& products) {
    onRewarded_ = std::move(onAdsRewarded);
    if (!products.empty()) ShowInAll(rewardViews, products.front());
}

void AdsItemButtonForShopItemView::RewardedHandler() {
    BaseAdsRewardButton::RewardedHandler();
    // Runs a copy, because the callback may call SetOnReward() and replace the stored function
    // while it is still running.
    if (const Action onRewarded = onRewarded_) onRewarded();
}

}  // namespace Orvik
