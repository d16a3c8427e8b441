/*
 * Keeps the shop's views in line with the stock, both on showing and on notify events, through
 * CheckHideItem. SetParameter settles for each show whether the currency event may close the
 * popup.
 */
#include "economy/shop/popups/popup_shop.h"

#include "core/events/subject_controller.h"
#include "economy/shop/views/shop_item_view.h"
#include "economy/videos/ads_item_view.h"

namespace Orvik {

ENGINE_REGISTER(PopupShop);

void PopupShop::Register() {
    BasePopup::Register();
    const auto refresh = [this] {
        // A hidden popup skips the check; OnShowHandler makes up for it.
        if (GetNode().ActiveInHierarchy()) CheckHideItem();
    };
    SubjectController::NotifyEvent().Subscribe(refresh).AddTo(*this);
    SubjectController::CustomEvent().Subscribe([this](int event) { OnCustomEvent(event); }).AddTo(*this);
}

void PopupShop::OnCustomEvent(int event) {
    constexpr int kCurrencyAdded = 0;
    // An unknown event raises, so a new one must be handled here before it is sent.
    if (event != kCurrencyAdded) throw std::out_of_range("CustomEvent");
    if (closeWhenAddGem && IsOnTop()) Close();
}

void PopupShop::SetParameter(const std::optional<CustomParameter>& parameter) {
    BasePopup::SetParameter(parameter);
    // Without a parameter the flag falls back to false, so an earlier show leaves no trace.
    closeWhenAddGem = parameter && parameter->boolValue;
}

void PopupShop::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    // A view that has never been shown has no item yet, and would stay in sight although it is sold out.
    ForEachPresent(shop, &BaseView::CheckKernelLoaded);
    CheckHideItem();
}

void PopupShop::CheckHideItem() {
    ForEachPresent(ads, &AdsItemView::CheckActiveIfInStock);
    ForEachPresent(shop, &BaseShopItemView::CheckActiveIfInStock);
}

}  // namespace Orvik
