/*
 * Keeps at most one node active among several ways to get something. Register collects the views
 * that are set, Choose picks one by a fixed order, and UpdateView switches the nodes to match.
 * Stock and popup changes renew the choice for as long as the component lives; game conditions,
 * purchases and exchanges do so only while it is enabled.
 */
#include "economy/shop/widgets/shop_exchange_ads_activator.h"

#include "binding/buttons/integer_property_exchange_button.h"
#include "binding/sources/index_property_source_retriever.h"
#include "core/events/subject_controller.h"
#include "economy/shop/views/shop_item_view.h"
#include "economy/videos/ads_item_view.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(ShopExchangeAdsActivator);

void ShopExchangeAdsActivator::Register() {
    ways_ = {shopItemView, exchangeView, adsItemView, exchangeButton};
    std::erase_if(ways_, [](const Ref<BaseView>& way) { return !way; });
    ForEachPresent(ways_, &BaseView::CheckRegister);
}

void ShopExchangeAdsActivator::OnKernelLoaded() {
    // The views go first, since Subscribe ends in UpdateView, which asks them what is affordable.
    ForEachPresent(ways_, &BaseView::CheckKernelLoaded);
    const auto update = [this] { UpdateView(); };
    if (IsPresent(stockSource, "stockSource is null")) stockSource->GetProperty().Subscribe(update).AddTo(*this);
    SubjectController::PopupChanged().Subscribe(update).AddTo(*this);
    Subscribe();
}

void ShopExchangeAdsActivator::OnEnable() {
    if (IsKernelLoaded()) Subscribe();
}

void ShopExchangeAdsActivator::Subscribe() {
    // Both OnKernelLoaded and OnEnable come here, so the flag keeps the second call from doubling
    // the subscriptions. OnDisable clears it, as these subscriptions end there.
    if (std::exchange(subscribed_, true)) return;
    const auto update = [this] { UpdateView(); };
    SubjectController::NotifyCustomGameCondition().Subscribe(update).AddTo(UntilDisabled());
    SubjectController::OnShopItemBought().Subscribe(update).AddTo(UntilDisabled());
    SubjectController::OnExchanged().Subscribe(update).AddTo(UntilDisabled());
    UpdateView();
}

void ShopExchangeAdsActivator::UpdateView() {
    const Ref<BaseView> chosen = Choose();
    // Null when nothing is affordable and there is no video view; then each way is switched off.
    const Node* shown = chosen ? &chosen->GetNode() : nullptr;
    // Nodes are compared, not views, so that two ways on one node agree on whether it is active.
    ForEachPresent(ways_, [shown](BaseView& way) { way.GetNode().SetActive(&way.GetNode() == shown); });
}

Ref<BaseView> ShopExchangeAdsActivator::Choose() const {
    if (exchangeButton && exchangeButton->IsAffordable()) return exchangeButton;
    if (exchangeView && exchangeView->IsAffordable()) return exchangeView;
    if (shopItemView && shopItemView->IsAffordable()) return shopItemView;
    return adsItemView;
}

bool ShopExchangeAdsActivator::ConditionValid() const {
    // An empty list gives true.
    return std::ranges::all_of(customConditions, [](int key) { return BaseGameController().GetCustomCondition(key); });
}

}  // namespace Orvik
