/*
 * Puts the purchase service on screen. A view fills its price labels on its first run, when the
 * kernel has loaded and each time it is enabled; a tap on its button goes to the purchaser, with
 * Claim as the action to run on success. A separate component shows or hides its node by asking
 * the same service.
 */
#include "sdk/store/in_app_views.h"

#include "core/kernel/kernel.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "foundation/collections/present_entries.h"
#include "foundation/text/bool_text.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_names.h"
#include "sdk/store/base_purchaser.h"

namespace Orvik {

ENGINE_REGISTER(BaseInAppView, InAppShopItemView, InAppAvailableScript);

void BaseInAppView::OnFirstRun() {
    KernelLoadedView::OnFirstRun();
    UpdateView();
    if (IsPresent(buyButton, "buy button null")) buyButton->Clicked.Subscribe([this] { Buy(); }).AddTo(*this);
}

void BaseInAppView::UpdateView() {
    // A view may be enabled before the main scene, and with it the purchase service, exists.
    if (!Kernel::kernel()) return;
    // Until the store has started this is the catalogue's dollar price, and it is empty for a key
    // outside the catalogue.
    const std::string price = Kernel::Resolve<BasePurchaser>().GetPriceText(key);
    if (textPrice) textPrice->text = price;
    if (textPrice2) textPrice2->text = price;
}

void BaseInAppView::Buy() {
    Log::Info(fmt::format("click buy{}", key));
    Kernel::Resolve<BasePurchaser>().Buy(key, WhileAlive([this] { Claim(); }));
}

void InAppShopItemView::Claim() {
    if (key == BasePurchaser::kNoAdsKey) {
        Kernel::ResolveDirty<AdsManager>()->EnableNoAds();
        Kernel::LogFirebase(EventNameEnum::remove_ads_success);
    }
    Log::Info(fmt::format("buy success{}", key));
}

void InAppAvailableScript::OnFirstRun() {
    const bool available = IsAvailable();
    Log::Info(fmt::format("InAppAvailableScript(purchaser.IsInitialized() && purchaser.IsItemAvailable(itemKey):{}",
                          BoolText(available)));
    GetNode().SetActive(available);
    // The start of the store is announced only once, so the subscription matters just for a node
    // that was hidden before it.
    if (available) return;
    const auto decideAgain = [this] { GetNode().SetActive(IsAvailable()); };
    Kernel::Resolve<BasePurchaser>().onInitializedSuccess.Add(decideAgain).AddTo(*this);
}

bool InAppAvailableScript::IsAvailable() const {
    const BasePurchaser& purchaser = Kernel::Resolve<BasePurchaser>();
    // IsItemAvailable is virtual, so the start of the store is checked here and not left to an
    // override.
    return purchaser.IsInitialized() && purchaser.IsItemAvailable(itemKey);
}

}  // namespace Orvik
