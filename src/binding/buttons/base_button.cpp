/*
 * Turns a press into feedback, preparatory actions, a sound and finally `Handler`, either at once
 * or after the screen has unloaded. Clicks on the node's `Button`, `TriggerOnClick` and action
 * starts all meet in the virtual `OnClick`, so an override there covers every route.
 */
#include "binding/buttons/base_button.h"

#include "binding/sources/property_writers.h"
#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"
#include "engine/ui/controls/button.h"
#include "sdk/ads/ads_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BaseButton);
ENGINE_REGISTER_METHODS(BaseButton, OnClick, TriggerOnClick);

void BaseButton::Register() {
    BaseActionScript::Register();
    const Ref<Button> button = GetComponent<Button>();
    // `disable` is read only here, so changing it after registration does not detach the button.
    if (button && !disable) button->Clicked.Subscribe([this] { OnClick(); }).AddTo(*this);
}

void BaseButton::DoAction() {
    BaseActionScript::DoAction();
    OnClick();
}

void BaseButton::OnClick() {
    ShortHand::LightFeedBack();
    // Property writes come before the action list, so those actions can already see the new
    // values.
    ForEachPresent(actionBefore, &IndexPropertyChangeActionScript::Invoke);
    BaseActionScriptListExtensions::StartAction(actionBefore2);
    ShortHand::PlaySound(clickSound);

    if (!handlerAtTransition) return Handler();
    ScreenRoot().IoUnloadScreen(WhileAlive([this] { Handler(); })).Subscribe();
}

void InterstitialOnClick::AskForInterstitial() const {
    // Without an ads service the request is dropped silently, and the click goes on.
    const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>();
    if (!showInters || !ads) return;
    ads->ShowInterstitial(Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial(showIntersLog),
                          /*isOnFocus=*/false, conditionLevel);
}

}  // namespace Orvik
