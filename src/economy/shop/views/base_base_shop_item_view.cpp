/*
 * Shows a shop item and carries its purchase from the click to the bookkeeping. A click can lead
 * to `Buy` and a watched video to `OnAdsRewarded`; both wrap a `Trade` in a request, pass it to
 * the screen host and end in `Succeed`, which runs `OnSuccess`. That method counts the stock,
 * tells the listeners and saves, in this order. `shopItem_` belongs to the base class and may be
 * null, so the paths that start from outside check it first.
 */
#include "economy/shop/views/base_base_shop_item_view.h"

#include "binding/products/product_bindings.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/show_reward_input.h"
#include "economy/shop/popups/shop_item_popups.h"
#include "economy/shop/shop_database.h"
#include "economy/videos/ads_reward_buttons.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "sdk/store/base_purchaser.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BaseShopItemViewClickHandler, BaseBaseShopItemView);
ENGINE_REGISTER_METHODS(BaseBaseShopItemView, ClickHandler, CheckActiveIfInStock);

std::vector<Product> BaseBaseShopItemView::Products() const {
    if (!shopItem_) return {};
    return withExtra ? shopItem_->GetProductsWithExtra() : shopItem_->products;
}

std::vector<Product> BaseBaseShopItemView::AdsProducts() const {
    return shopItem_ ? shopItem_->GetAdsProducts() : std::vector<Product>();
}

// Showing

void BaseBaseShopItemView::RegisterView() {
    if (IsPresent(buyButton, "buy button null")) buyButton->Clicked.Subscribe([this] { ClickHandler(); }).AddTo(*this);
}

void BaseBaseShopItemView::SubscribeView() {
    BaseExchangeView::SubscribeView();
    // Each subscription belongs to the group, which the base call has just emptied, and to the
    // view. Binding the view to another item therefore does not leave the old subscriptions beside
    // the new ones.
    const auto keep = [this](const Subscription& subscription) { subscription.AddTo(itemSubscriptions_).AddTo(*this); };

    keep(SubjectController::InAppPurchasedEvent().Subscribe([this](int bought) {
        if (bought == key) UpdateStock();
    }));
    if (customCondition != 0) {
        // The event only tells of later changes, so the present state is asked for once here.
        CheckCustomCondition();
        keep(SubjectController::NotifyCustomGameCondition().Subscribe([this] { CheckCustomCondition(); }));
    }
    if (shopItem_ && shopItem_->OriginalPriceQuantity() == Quantity::CustomProduct) {
        keep(SubjectController::NotifyCustomProductPrice().Subscribe([this] { UpdateView(); }));
    }
}

void BaseBaseShopItemView::UpdateView() {
    CheckKernelLoaded();
    // Comes before the null check, so that an ads button without an item is reported in the log.
    if (adsButton) UpdateAdsButton();
    if (!shopItem_) return;

    OrvikExtensions::OnChanged(inStockBindings, shopItem_->IsInStock());
    if (const std::vector<Product> products = Products(); !products.empty()) {
        BaseActionScriptListExtensions::StartAction(firstProductBindings, products.front());
    }
    ShowProducts(rewardView);
}

void BaseBaseShopItemView::UpdateAdsButton() {
    // The callback is set even when there is no item; `OnAdsRewarded` then does nothing.
    adsButton->SetOnReward(WhileAlive([this] { OnAdsRewarded(); }), AdsProducts());
    if (shopItem_) return adsButton->SetLog(shopItem_->EarnFromAdsLog());
    Log::Error("not found " + BaseGameControllerExtension::GetName(BuiltInEnumType::ShopItemKey, key));
}

void BaseBaseShopItemView::ShowProducts(const RewardViews& views) const {
    const std::vector<Product> products = Products();
    // With three views and two products, the first two views are filled and the third is left as
    // it was.
    for (int i = 0; i < std::min(Count(views), Count(products)); ++i) {
        if (views[i]) views[i]->SetData(products[i]);
    }
}

void BaseBaseShopItemView::UpdateStock() {
    if (!shopItem_) return;
    OrvikExtensions::OnChanged(inStockBindings, shopItem_->IsInStock());
    // The game decides such a price, and a purchase may change it, so the whole view is drawn
    // again and not just its stock.
    if (shopItem_->OriginalPriceQuantity() == Quantity::CustomProduct) UpdateView();
}

void BaseBaseShopItemView::CheckCustomCondition() {
    OrvikExtensions::OnChanged(customConditionBinding, BaseGameController().GetCustomCondition(customCondition));
}

void BaseBaseShopItemView::CheckActiveIfInStock() {
    CheckRegister();
    if (!shopItem_) {
        shopItem_ = ShopDatabase::Current().GetShopItem(key);
        if (!shopItem_) Log::Error("shop item not found err");
        return;
    }
    if (!Kernel::IsLoaded()) return Log::Info("Kernel is not ready");

    if (inStockActiveThis) GetNode().SetActive(shopItem_->IsInStock());
    UpdateStock();
}

// Selling

void BaseBaseShopItemView::ClickHandler() {
    if (!shopItem_) return;
    ShortHand::LightFeedBack();
    ShortHand::PlaySound(soundClick);

    // Custom handlers and previews are chosen before the price is looked at, so they also work for
    // a player who cannot pay. Buying and using come after that check.
    if (clickAction == ShopItemClickAction::CustomHandler) {
        if (IsPresent(handlerScript)) handlerScript->Handler(*this);
    } else if (clickAction == ShopItemClickAction::Preview) {
        const auto preview = ScreenRoot().popupManager->Resolve<PopupPreviewShopItem>();
        if (IsPresent(preview, "there is no PopupPreviewShopItem")) preview->CheckShow(key);
    } else if (const ShopPrice price = shopItem_->Price(); !PlayerData().IsAffordable(price)) {
        NotAffordableHandler(price.quantity);
    } else if (clickAction == ShopItemClickAction::Buy) {
        Buy();
    } else if (clickAction == ShopItemClickAction::SetUse) {
        BaseGameController().StartUseShopItem(shopItem_);
    }
}

void BaseBaseShopItemView::Buy() {
    // Read once, so that the stock check, the trade and the store call all work with the same
    // price even if the game changes it.
    const ShopPrice price = shopItem_->Price();
    if (!price.IsInStock()) return;

    // Built before any payment, with everything the delivery needs, since the store may answer
    // much later.
    const auto request =
        RequestFor(std::make_shared<Trade>(price, Products(), shopItem_->EarnFromLog(), shopItem_->SpendOnLog()),
                   /*byAds=*/false);
    // What the store has charged for is granted even if this view is gone by then.
    const auto deliver = [request, succeed = WhileAlive([this, trade = request->trade] { Succeed(trade); })] {
        // The reward is presented before `Succeed`, which is why `OnSuccessful` has to ask whether
        // the trade has been claimed already.
        ScreenRoot().ShowReward(request);
        succeed();
    };
    // Any price but the store's is delivered at once, and the trade itself spends it. For a store
    // price the purchaser receives `deliver` as its callback.
    if (price.quantity != Quantity::IapBuying) return deliver();

    UIDebugLog::Log(price.GetPriceText(), LogType::Service);
    Kernel::Resolve<BasePurchaser>().Buy(price.priceKey.key, deliver);
}

void BaseBaseShopItemView::OnAdsRewarded() {
    if (!shopItem_) return;
    // The trade keeps the plain record; the video's placement goes with the ads button.
    const TradeLog earnLog = shopItem_->EarnFromAdsLog();  // NOLINT(cppcoreguidelines-slicing)
    // The video was the payment, so the trade has a free price and no spending log.
    const auto request = RequestFor(std::make_shared<Trade>(Product::Free(), AdsProducts(), earnLog), /*byAds=*/true);
    ScreenRoot().ShowReward(request);
    Succeed(request->trade);
}

void BaseBaseShopItemView::Succeed(const std::shared_ptr<const Trade>& sold) {
    // `OnSuccess` and its overrides take no arguments, so the trade reaches `OnSuccessful` through
    // this field. It is set only for the length of the call, and being weak it does not keep the
    // trade alive.
    sold_ = sold;
    OnSuccess();
    sold_.reset();
}

std::shared_ptr<ShowRewardInput> BaseBaseShopItemView::RequestFor(std::shared_ptr<Trade> trade, bool byAds) const {
    // Both ways of buying pass through here, so the booster's name is logged for either.
    trade->SetBoosterLog(shopItem_->BoosterName());
    auto request = std::make_shared<ShowRewardInput>(std::move(trade), rewardTypeFlag, byAds);
    request->closeCurrentPopup = closeCurrentPopupOnRewarded;
    // Without the flag the script is left out of the request, even when the view has one.
    if (HasFlag(rewardTypeFlag, RewardTypeFlag::CustomClaimScript)) request->CustomClaimScript = customClaimScript;
    return request;
}

void BaseBaseShopItemView::OnSuccess() {
    // Taken first, since a listener may bind this view to another item.
    const ShopPrice price = Require(shopItem_, "the view has no shop item").Price();
    const int boughtKey = key;
    OnSuccessful();

    // Counted before anyone is told, so a listener that refreshes itself, such as another view's
    // `UpdateStock`, finds the purchase included.
    PlayerData().FillShopPriceStock(price, 1);
    BaseGameController().OnShopStockFilled(price);
    // This event carries the key of the price, while the next one carries the key that the view
    // had when the purchase ended.
    if (price.quantity == Quantity::IapBuying) SubjectController::InAppPurchasedEvent().Publish(price.priceKey.key);
    SubjectController::OnShopItemBought().Publish(boughtKey);
    RootView::rootView()->LogShopItem(boughtKey, {price});
    UpdateStock();

    // Saved after the events, so that what their listeners changed in the player's data is written
    // too.
    PlayerData().Save();
    DailyData().Save();
    // A copy is called, since the callback may set this view up again and so replace
    // `WhenSuccessful` while it is running.
    if (const Action action = WhenSuccessful) action();
}

void BaseBaseShopItemView::OnSuccessful() {
    // The claim lifts the hold, so one that has come already must not be followed by one.
    const std::shared_ptr<const Trade> sold = sold_.lock();
    if (shopItem_->ignoreSave && sold && !sold->Claimed()) PlayerData().IgnoreSaveUntilTurnOn();
    if (!FillOffer()) return;
    // Marked and saved before the event, so that its listeners already find the offer bought.
    DailyData().offerBought.Set(key, true);
    DailyData().Save();
    SubjectController::OfferActivated().Publish(key);
}

}  // namespace Orvik
