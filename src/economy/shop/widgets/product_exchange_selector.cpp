/*
 * Runs a choice among fixed trades. A click on an item writes its index to `current`, whose
 * subscription toggles the items, and the confirm button carries out the trade at that index.
 * Confirm spends, claims and saves before Leave closes or replaces the popup or dialog.
 */
#include "economy/shop/widgets/product_exchange_selector.h"

#include "core/saves/trade.h"
#include "economy/rewards/reward_view.h"
#include "economy/shop/popups/popup_shop.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ProductExchangeSelectItem, ProductExchangeSelector);

void ProductExchangeSelectItem::OnFirstRun() {
    if (IsPresent(rewardView)) rewardView->SetData(tradeData.price);
}

void ProductExchangeSelector::OnFirstRun() {
    if (IsPresent(button)) button->Clicked.Subscribe([this] { Confirm(); }).AddTo(*this);
    for (int i = 0; i < Count(items); ++i) {
        // A missing item or button is passed over but keeps its place: with items[1] missing,
        // items[2] still sets `current` to 2.
        if (!IsPresent(items[i]) || !IsPresent(items[i]->Btn())) continue;
        items[i]->Btn()->Clicked.Subscribe([this, i] { current.Set(i); }).AddTo(*this);
    }
    current.Subscribe([this](int selected) { ShowSelection(selected); }).AddTo(*this);
}

void ProductExchangeSelector::ShowSelection(int selected) const {
    for (int i = 0; i < Count(items); ++i) {
        if (items[i]) items[i]->OnSelect(i == selected);
    }
}

void ProductExchangeSelector::Confirm() const {
    // `at` throws if `current` lies outside the list.
    const std::shared_ptr<Trade> trade = items.at(current.Value())->tradeData.GetTrade();
    if (trade->IsAffordable()) {
        trade->Spend();
        trade->Claim();
        BaseFrameworkView::BaseGameController().SavePlayerData();
    }
    // Leaving happens whether or not the player could pay; the trade's claimed flag tells Leave
    // which it was.
    Leave(trade->Claimed());
}

void ProductExchangeSelector::Leave(bool traded) const {
    const ScreenRoot& host = BaseFrameworkView::ScreenRoot();
    // The outcome matters only to CloseAndReopenDialog; ClosePopup ends the same way for both.
    switch (action) {
        case SelectorAction::ClosePopup: host.popupManager->CloseCurrentPopupAsObservable().Subscribe(); return;
        case SelectorAction::CloseAndReopenDialog:
            if (traded) return host.dialogController->CloseAll();
            host.popupManager->ShowPopup<PopupShop>(0, WhenPopupClose::OpenLastDialog);
            return;
    }
    throw std::out_of_range("action");
}

}  // namespace Orvik
