/*
 * Lets a swinging indicator decide how much a video multiplies a reward. While the view is
 * enabled, FollowIndicator() reads the indicator each frame and pushes its index, the multiplied
 * amount and the multiplier to the bindings. The watch button stops the indicator, and
 * TakeReward() pays by what Multiple() then reads from it. Declining pays at a factor of 1 after a
 * short delay.
 */
#include "economy/videos/ads_item_view_wheel_multiple.h"

#include "animation/tweens/rx_tween_script.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/saves/serializable_dictionary.h"
#include "engine/ui/controls/button.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {
namespace {

constexpr float kDeclineDelay = 0.2f;
constexpr int kDeclineSound = 1;

}  // namespace

ENGINE_REGISTER(AdsItemView_WheelMultiple);

void AdsItemView_WheelMultiple::Register() {
    AdsItemView::Register();
    if (resetAdsCounterOnStart && Item()) Item()->AdsRewardCounter().Set(key, 0);
    if (takeNotMultipleReward) takeNotMultipleReward->Clicked.Subscribe([this] { DeclineVideo(); }).AddTo(*this);
    if (watchAdsButton) watchAdsButton->Clicked.Subscribe([this] { StopIndicator(); }).AddTo(*this);
    currentIndicate_.Subscribe([this](int index) { OrvikExtensions::OnChanged(bindIndicatorIndex, index); })
        .AddTo(*this);
}

void AdsItemView_WheelMultiple::OnEnabledAndLoaded() {
    AdsItemView::OnEnabledAndLoaded();
    // An earlier claim may have left the state bindings ignoring changes, so this has to come
    // before UpdateState() for them to show the current state.
    IgnoreStates(false);
    UpdateState();
    if (indicator) multipleDisposable_ = EveryFrame().Subscribe([this] { FollowIndicator(); }).AddTo(UntilDisabled());
}

int AdsItemView_WheelMultiple::Multiple() const { return indicator ? indicator->GetMultiple() : multiple; }

void AdsItemView_WheelMultiple::FollowIndicator() {
    int index = 0;
    const int factor = indicator->GetMultiple(index);
    currentIndicate_.Set(index);
    if (const auto reward = GetRewardItem())
        OrvikExtensions::OnChanged(multipleBindings, reward->Multiple(factor).amount);
    OrvikExtensions::OnChanged(multipleValueBindings, factor);
    // Checked last, so the frame that finds the reward receivable still pushes its final values
    // before the following ends.
    if (state == AdsItemState::Receivable) multipleDisposable_.Dispose();
}

void AdsItemView_WheelMultiple::StopIndicator() {
    if (indicator) indicator->StopTween();
}

void AdsItemView_WheelMultiple::IgnoreStates(bool ignore) {
    for (const Ref<IndexBindingScriptBase>& binding : adsStateBindings) {
        if (const auto script = binding.As<IndexBindingScript>()) script->SetIgnore(ignore);
    }
}

void AdsItemView_WheelMultiple::DeclineVideo() {
    // A double tap takes the reward once.
    if (declining_.IsActive()) return;
    // The pending timer is itself the guard: while it is active, further taps return above.
    declining_ = After(kDeclineDelay, [this] {
        ShortHand::PlaySound(kDeclineSound);
        AfterRewarded();
        TakeRewardOnly();
    });

    // The reward is already scheduled here, so having no ads manager or no interstitial skips only
    // the ad.
    const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>();
    if (!showInterstitial || !ads) return;
    ads->ShowInterstitial(Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial(showIntersLog),
                          /*isOnFocus=*/false, conditionLevel);
}

void AdsItemView_WheelMultiple::TakeReward() {
    // Set before the take, so that a state change the take causes does not reach the bindings.
    if (stopStateBindAfterClaim) IgnoreStates(true);
    TakeReward(Multiple(), true);
    After(delayAction, [this] { SubjectController::OnNext(actionAfterClaim); });
}

void AdsItemView_WheelMultiple::TakeRewardOnly() {
    StopIndicator();
    TakeReward(1, false);
}

}  // namespace Orvik
