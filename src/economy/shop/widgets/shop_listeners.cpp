/*
 * Reacts to events from SubjectController. One component passes a matching product to its
 * bindings, animators and sound; another switches its node off when AdsManager reports no ads,
 * asking on load, on enabling and after purchases.
 */
#include "economy/shop/widgets/shop_listeners.h"

#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {

ENGINE_REGISTER(TextProductEventHandler, DeactiveIfNoAds, ScreenDependency_ShopItem);

void TextProductEventHandler::Register() {
    SubjectController::ProductEvent().Subscribe([this](const Product& product) { OnProduct(product); }).AddTo(*this);
}

void TextProductEventHandler::OnProduct(const Product& product) {
    if (product.index != activeOn) return;
    OrvikExtensions::OnChanged(parameterBinds, product.parameter);
    OrvikExtensions::OnChanged(valueBinds, product.amount);
    ForEachPresent(anims, &BaseRxAnimator::Animator_In);
    ShortHand::PlaySound(soundOnEvent);
}

void DeactiveIfNoAds::OnKernelLoaded() {
    constexpr int kChecks = 20;
    Check();
    if (continueChecking) IntervalStream(1).Take(kChecks).Subscribe([this] { Check(); }).AddTo(*this);
}

void DeactiveIfNoAds::OnEnable() {
    SubjectController::OnShopItemBought().Subscribe([this] { Check(); }).AddTo(UntilDisabled());
    // The purchase subscription ends on disabling, so this catches a purchase made in the
    // meantime.
    Check();
}

void DeactiveIfNoAds::Check() {
    // Check only switches the node off and never on again.
    if (AdsManager::NoAds()) GetNode().SetActive(false);
}

}  // namespace Orvik
