/*
 * Shows running offers with a countdown, as a shop item and as a button that opens the offer
 * popup. Both find the offer in the catalogue by key and count down to its stored end while it is
 * active. When time runs out the shop item publishes its key on OfferActivated, while the button
 * hides its own node.
 */
#include "economy/offers/offer_views.h"

#include "core/events/subject_controller.h"
#include "economy/countdowns/count_down_view.h"
#include "economy/offers/popup_offer.h"
#include "economy/shop/shop_database.h"
#include "engine/ui/controls/button.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ShopItemViewSpecialOffer, ButtonOpenOffer);

namespace {

// Sums the amounts of one kind: gold 100, diamonds 5 and gold 50 give 150 for gold, and a kind
// that is absent gives 0.
int TotalOf(const std::vector<Product>& products, Quantity kind) {
    int total = 0;
    for (const Product& product : products) total += product.quantity == kind ? product.amount : 0;
    return total;
}

}  // namespace

std::shared_ptr<Offer> ShopItemViewSpecialOffer::Offer() const { return ShopDatabase::Current().GetOffer(key); }

std::vector<Product> ShopItemViewSpecialOffer::Products() const {
    const auto offer = Offer();
    // Bonuses are included only when both the offer and the shop item exist, since GetProducts
    // requires the item.
    return offer && shopItem_ ? offer->GetProducts() : ShopItemView::Products();
}

std::string ShopItemViewSpecialOffer::GetName() const {
    return "Offer_" + BaseGameControllerExtension::GetName(BuiltInEnumType::ShopItemKey, key);
}

void ShopItemViewSpecialOffer::OnKernelLoaded() {
    ShopItemView::OnKernelLoaded();
    if (txtTotalGold) txtTotalGold->OnChanged(TotalOf(Products(), Quantity::Gold));
    if (txtTotalDiamond) txtTotalDiamond->OnChanged(TotalOf(Products(), Quantity::Diamond));
    ShowProducts(rewardViews);
}

void ShopItemViewSpecialOffer::StartCountDown() {
    if (!countDownView || !GetNode().ActiveInHierarchy() || !ShopDatabase::Current().IsOfferActive(key)) return;
    // Captures the key by value and not the view, so the callback does not depend on the view
    // still existing.
    countDownView->StartCountDown(Offer()->EndTime(), [ended = key] {
        Log::Info("finish");
        SubjectController::OfferActivated().Publish(ended);
    });
}

std::shared_ptr<Offer> ButtonOpenOffer::Offer() const { return ShopDatabase::Current().GetOffer(key); }

void ButtonOpenOffer::OnKernelLoaded() {
    GetShopItemView::OnKernelLoaded();
    if (IsPresent(btn)) btn->Clicked.Subscribe([this] { Open(); }).AddTo(*this);
}

void ButtonOpenOffer::Open() const {
    const auto popup = ScreenRoot().popupManager->Resolve<PopupOffer>();
    if (IsPresent(popup, "there is no PopupOffer")) popup->CheckShow(key);
}

void ButtonOpenOffer::CheckActive() {
    // Switching the node first lets the next check also stop an inactive offer, so Offer() is
    // dereferenced only for an active one.
    GetNode().SetActive(ShopDatabase::Current().IsOfferActive(key));
    if (!countDownView || !GetNode().ActiveInHierarchy()) return;
    countDownView->StartCountDown(Offer()->EndTime(), WhileAlive([this] { GetNode().SetActive(false); }));
}

}  // namespace Orvik
