/*
 * Fills in the texts, icon and remaining stock of a shop item, and adds steps to the purchase for
 * particular uses. The overrides of the purchase steps run the base step first and then their own.
 * A view that is set up by its owner replaces the catalogue's item with the one it is given; the
 * shorter `Setup` and `SetupCopyOf` both end in the longer `Setup`.
 */
#include "economy/shop/views/shop_item_view.h"

#include "binding/kinds/string_text_binding.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BaseShopItemView, ShopItemView, ShopItemViewPreview, ShopItemViewToSetup);

bool BaseShopItemView::IsAffordable() const { return shopItem_ && PlayerData().IsAffordable(shopItem_->Price()); }

void BaseShopItemView::OnKernelLoaded() {
    BaseBaseShopItemView::OnKernelLoaded();
    UpdateView();
}

void BaseShopItemView::UpdateView() {
    BaseBaseShopItemView::UpdateView();
    if (!shopItem_) return;

    // One reading serves the text, the icon and the stock, so they agree even when the game sets
    // the price.
    const ShopPrice price = shopItem_->Price();
    const std::optional<Product> product = shopItem_->Product();
    if (txtDescription) txtDescription->text = shopItem_->description;
    if (priceAmountText) priceAmountText->OnChanged(price.GetPriceText());
    if (productAmountText && product) productAmountText->OnChanged(std::to_string(product->amount));
    if (currencyIcon) currencyIcon->sprite = price.GetImageSprite();
    UpdateProgress();
    OrvikExtensions::OnChanged(inStockBindings, price.IsInStock());
    RemapBinding();
}

void BaseShopItemView::UpdateStock() {
    BaseBaseShopItemView::UpdateStock();
    UpdateProgress();
}

void BaseShopItemView::UpdateProgress() const {
    if (!progressText || !shopItem_) return;
    const Vec2Int progress = shopItem_->Price().GetProgress();
    const int stock = progress.y;
    // The first number of the progress is what has been bought: 1 of 3 shows "2/3". The lower
    // bound keeps 4 of 3 at "0/3" and not below zero.
    progressText->OnChanged(fmt::format("{}/{}", std::max(stock - progress.x, 0), stock));
}

void ShopItemView::OnKernelLoaded() {
    BaseShopItemView::OnKernelLoaded();
    if (shopItem_) return;
    Log::Error(fmt::format("not found {}", key));
    Log::Error("database");
}

void ShopItemView::OnEnable() {
    if (shopItem_) OrvikExtensions::OnChanged(affordableBindings, IsAffordable());
}

void ShopItemView::OnSuccess() {
    BaseShopItemView::OnSuccess();
    // Started after the base has saved the purchase and called `WhenSuccessful`.
    BaseActionScriptListExtensions::StartAction(actionOnSuccess);
}

void ShopItemViewPreview::OnSuccessful() {
    // This is the first step of `OnSuccess`, so the popup is asked to close before the stock is
    // counted and the listeners are told.
    ShopItemView::OnSuccessful();
    switch (afterBought) {
        case AfterBought::None: return;
        case AfterBought::CloseCurrentPopup:
            ScreenRoot().popupManager->CloseCurrentPopupAsObservable().Subscribe();
            return;
    }
    throw std::out_of_range("afterBought");
}

void ShopItemViewToSetup::Setup(std::shared_ptr<ShopItem> data, Action whenSuccessful) {
    if (useDefaultLog) Require(data, "there is no shop item to set up").SetLog(defaultLog);
    // The view keeps its present way of presenting the reward.
    Setup(std::move(data), rewardTypeFlag, std::move(whenSuccessful));
}

void ShopItemViewToSetup::Setup(std::shared_ptr<ShopItem> data, RewardTypeFlag rewardType, Action whenSuccessful) {
    // Taken before `data` is moved into the view, after which it can no longer be read.
    const Quantity currency = Require(data, "there is no shop item to set up").Price().quantity;
    // Left for later, the start would put the catalogue's item in this one's place.
    CheckKernelLoaded();
    shopItem_ = std::move(data);
    rewardTypeFlag = rewardType;
    // An empty action also replaces the old one, so a former owner's callback is not called for
    // the new item.
    WhenSuccessful = std::move(whenSuccessful);
    UpdateView();
    OrvikExtensions::OnChanged(priceQuantityBindings, static_cast<int>(currency));
}

void ShopItemViewToSetup::SetupCopyOf(const std::shared_ptr<ShopItem>& item) {
    CheckKernelLoaded();
    // Cleared before the check, so that a null argument does not leave the former item on sale.
    shopItem_ = nullptr;
    if (!item) return Log::Error("shop item not found err");
    key = item->Key();
    // A copy, because `Setup` may replace the log, and that must not reach the catalogue's item.
    Setup(item->Clone());
}

}  // namespace Orvik
