/*
 * Opens the popup on one offer's view and closes it once that offer has ended. A request for a
 * running offer stores its key, swaps the visible view and marks the key in the session and daily
 * saves. Later events are compared with the stored key.
 */
#include "economy/offers/popup_offer.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/session_data.h"
#include "economy/offers/offer_views.h"
#include "economy/shop/shop_database.h"

namespace Orvik {

ENGINE_REGISTER(PopupOffer);
ENGINE_REGISTER_METHODS(PopupOffer, CheckShow);

void PopupOffer::Register() {
    BasePopup::Register();
    SubjectController::OfferActivated().Subscribe([this](int key) { OnOfferChanged(key); }).AddTo(*this);
}

bool PopupOffer::Contains(int key) const { return static_cast<bool>(ViewWithKey(offers, key)); }

void PopupOffer::CheckShow(int key) {
    if (!ShopDatabase::Current().IsOfferActive(key)) return SubjectController::OfferActivated().Publish(key);

    key_ = key;
    HideViews(offers);
    Show();
    SessionData().offerChecker.Set(key, true);

    const Ref<ShopItemViewSpecialOffer> view = ViewWithKey(offers, key);
    if (!view) return Log::Error(fmt::format("not found offer{}", key));
    view->GetNode().SetActive(true);
    view->AnimIn();
    DailyData().offerPopupShowed.Set(key, true);
}

void PopupOffer::OnOfferChanged(int key) {
    // The event carries only a key, not whether the offer began or ended, so the shop is asked
    // before closing.
    if (key == key_ && IsOnTop() && !ShopDatabase::Current().IsOfferActive(key)) Close();
}

}  // namespace Orvik
