/*
 * Sells the catalogue's products through the store service, which answers by calling the listener
 * methods here. Start-up runs from Register through InitializePurchasing to OnInitialized, or to
 * OnInitializeFailed, which schedules another try. A purchase is filed in pending_ by Buy and
 * taken out again by EndPurchase, whether it was granted, refused or never possible. The overlay
 * routine runs beside the purchase, and the two meet only in the waitApplicationOutFocus_ flag.
 */
#include "sdk/store/base_purchaser.h"

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "foundation/text/bool_text.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/loading_transition.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/lifetime_value.h"
#include "sdk/analytics/records/shop_logs.h"
#include "sdk/store/price_texts.h"

namespace Orvik {

ENGINE_REGISTER(BasePurchaser, Purchaser);

namespace {

// Values already saved sit under this name, so changing it would leave them unread.
constexpr char kPurchasedUserKey[] = "PurchasedUser";
// The first try is not counted: with five retries, a store that keeps failing is started six times
// before OnInitializeFailed gives up.
constexpr int kMaxRetries = 5;
constexpr float kRetrySeconds = 20;
/// A sheet that opens sooner than this needs no overlay.
constexpr float kOverlayDelaySeconds = 0.25f;

// Kept outside the service object, so a purchaser that is registered later finds the store already
// started and does not start it again.
struct StoreState {
    bool started = false;
};

void LogPurchase(const StoreProductDescriptor& descriptor, const StoreProduct& product) {
    FireBaseController& analytics = Kernel::Resolve<FireBaseController>();
    // The key becomes part of this event's name, so key 3 gives "in_app_purchase_3". The next
    // event has one name for all products and carries the key as a parameter.
    analytics.LogEvent(fmt::format("in_app_purchase_{}", descriptor.key));
    analytics.LogEvent("my_in_app_purchase", {{ParameterEnum::in_app_key, std::to_string(descriptor.key)},
                                              {ParameterEnum::store_product_id, descriptor.StoreProductId()},
                                              {ParameterEnum::price, descriptor.price}});

    Vostrel::VostrelLogInAppPurchaseAppflyer record;
    record.af_revenue = product.priceText;
    record.af_content_type = record.af_content_id = descriptor.StoreProductId();
    record.af_order_id = record.af_receipt_id = product.transactionId;
    record.af_currency = product.isoCurrencyCode;
    record.Post();
}

void LogAvailableProducts() {
    Log::Info("Available items:");
    for (const StoreProduct& product : Services::Get<Store>().Products()) {
        if (!product.availableToPurchase) continue;
        Log::Info(fmt::format("{} - {} - {} - {} - {}", product.title, product.description, product.isoCurrencyCode,
                              product.price, product.priceText));
    }
}

}  // namespace

bool BasePurchaser::PurchasedUser() { return Preferences::GetInt(kPurchasedUserKey) == 1; }
void BasePurchaser::SetPurchasedUser(bool purchased) { Preferences::SetInt(kPurchasedUserKey, purchased); }
float BasePurchaser::KxLtvIap() { return kLifetimePurchases.Get(); }
void BasePurchaser::SetKxLtvIap(float value) { kLifetimePurchases.Set(value); }

bool BasePurchaser::IsInitialized() const { return PerRun<StoreState>().started; }

// The result points into the catalogue, so it must not be kept across a change to that. If two
// entries share a key, the first one wins.
const StoreProductDescriptor* BasePurchaser::DescriptorOf(int key) const {
    const auto& catalogue = StoreProductDescriptors();
    const auto found = std::ranges::find(catalogue, key, &StoreProductDescriptor::key);
    return found != catalogue.end() ? &*found : nullptr;
}

// Null stands for a store that has not started, a key outside the catalogue, or a product the
// store does not find. The callers treat all three alike, as not available.
const StoreProduct* BasePurchaser::ProductOf(int key) const {
    const StoreProductDescriptor* descriptor = IsInitialized() ? DescriptorOf(key) : nullptr;
    return descriptor ? Services::Get<Store>().FindProduct(descriptor->StoreProductId()) : nullptr;
}

void BasePurchaser::Register() {
    BaseService::Register();
    if (!IsInitialized()) InitializePurchasing();
    LoadingTransition::FindInstance();
}

void BasePurchaser::InitializePurchasing() {
    Log::Info(fmt::format("InitializePurchasing times:{}", tried_));
    if (IsInitialized()) return Log::Info("Purchaser IsInitialized return");
    // This does not mean that the store has started. IsInitialized() reads the flag in StoreState,
    // which only OnInitialized sets.
    SetInitialized(true);

    const auto& catalogue = StoreProductDescriptors();
    std::vector<StoreProductDefinition> definitions;
    for (const StoreProductDescriptor& descriptor : catalogue) {
        const std::string& id = descriptor.StoreProductId();
        if (id.empty()) Log::Error("empty");
        // Each entry also finds itself, so only a count above one is a duplicate, and two entries
        // with the same id are both reported. The checks only log, and they cover inactive entries
        // too.
        if (std::ranges::count(catalogue, id, &StoreProductDescriptor::StoreProductId) > 1)
            Log::Error("duplicate" + id);
        // An inactive entry is not offered to the store, but DescriptorOf still finds it, so its
        // default price text remains available.
        if (descriptor.active)
            definitions.push_back({id, descriptor.productType, descriptor.description, descriptor.price});
    }
    Services::Get<Store>().Initialize(std::move(definitions), this);
}

void BasePurchaser::OnInitialized() {
    // Must come first: RestorePurchase looks the product up through ProductOf, which returns null
    // until this flag is set.
    PerRun<StoreState>().started = true;
    Log::Info("Purchaser OnInitialized successfully");
    SetInitialized(true);
    if (autoRestore) RestorePurchase(true);
    onInitializedSuccess.Invoke();
    onInitializedSuccess.Destroy();
    LogAvailableProducts();
    OnInitializedSuccessfully();
}

void BasePurchaser::OnInitializeFailed(StoreStartFailure reason, const std::string& message) {
    const std::string failed = "Purchaser OnInitialized failed " + EnumName(reason);
    UIDebugLog::Log(message.empty() ? failed : failed + "\n" + message, LogType::Service);
    SetInitialized(true);
    // Only failed starts raise the count; the time ReloadWhenOnline spends waiting for a
    // connection uses up no retries.
    if (tried_ >= kMaxRetries) return;
    ++tried_;
    StartRoutine(ReloadWhenOnline());
}

// Waits 20 seconds even when online, then another 20 for each check that finds no connection. The
// store's state is looked at again afterwards, because it may have changed during the wait.
Routine BasePurchaser::ReloadWhenOnline() {
    do {
        co_await Seconds(kRetrySeconds);
    } while (!Kernel::IsInternetConnection());
    if (!IsInitialized()) InitializePurchasing();
}

void BasePurchaser::Buy(int key, Action onSuccess) {
    if (!IsInitialized()) return Log::Info("orvik : BasePurchaser not IsInitialized");
    const StoreProductDescriptor* descriptor = DescriptorOf(key);
    if (!descriptor) return Log::Error(fmt::format("No store product has the key {}", key));

    // A product that cannot be bought brings up no sheet to wait for. A second tap during the wait
    // keeps the routine that is already running instead of stacking another overlay.
    if (IsItemAvailable(key) && timeWaitStore >= 1 && !sheetWait_.IsActive()) {
        sheetWait_ = StartRoutine(WaitForApplicationFocus());
    }
    Log::Info(fmt::format("Try to buy key{}", key));
    const std::string productId = descriptor->StoreProductId();
    // Filed before BuyProductId, which removes the entry again if the product is not available.
    // The descriptor is copied, so the purchase no longer depends on the catalogue when the answer
    // arrives.
    pending_[productId] = {*descriptor, std::move(onSuccess)};
    isBuy_ = true;

    // EndPurchase undoes this, and BuyProductId may call it at once, so the flag has to be set
    // before that call.
    AdsManager::SetAppLeaving(true);
    BuyProductId(productId);
    Kernel::Resolve<FireBaseController>().LogEvent(EventNameEnum::buy_iap,
                                                   {{ParameterEnum::product_click_buy, productId}});
}

void BasePurchaser::BuyProductId(const std::string& productId) {
    Log::Info(" IsInitialized True BuyProductId:" + productId);
    Store& store = Services::Get<Store>();
    const StoreProduct* product = store.FindProduct(productId);
    if (product && product->availableToPurchase) return store.InitiatePurchase(productId);

    Log::Error("Not available:" + productId);
    // The store was never asked, so no listener call will follow to clean up. The action given to
    // Buy is dropped without running.
    EndPurchase(productId);
}

// The store may answer without ever taking the focus, so nothing here relies on the focus coming back.
void BasePurchaser::EndPurchase(const std::string& productId) {
    pending_.erase(productId);
    // Also ends the loop in WaitForApplicationFocus, so the overlay goes away when the store
    // answers without taking the focus.
    waitApplicationOutFocus_ = false;
    AdsManager::ClearAppLeavingLater();
}

// Covers the gap between the tap and the store's sheet. The flag stays set until the app loses the
// focus or the purchase ends; if that happens within the first quarter of a second, no overlay
// appears. Otherwise the overlay stays until the flag falls or timeWaitStore has passed, 10
// seconds by default.
Routine BasePurchaser::WaitForApplicationFocus() {
    Log::Info("wait for application focus");
    waitApplicationOutFocus_ = true;
    co_await Seconds(kOverlayDelaySeconds);

    const Ref<LoadingTransition> overlay = waitApplicationOutFocus_ ? LoadingTransition::Instance() : nullptr;
    Subscription fadeIn;
    if (overlay) {
        overlay->SetTurnOffForceHide(true);
        fadeIn = StartRoutine(overlay->LoadingIn(0));
    }
    // Real time, or a popup that has stopped the game would leave the overlay up for ever.
    for (float waited = 0; waitApplicationOutFocus_ && waited < timeWaitStore; waited += Time::RealDelta()) {
        co_await NextFrame();
    }
    // Logs true only when the time ran out. Clearing the flag here keeps a later, unrelated loss
    // of focus from being taken for the store's sheet.
    Log::Info("close loading" + BoolText(std::exchange(waitApplicationOutFocus_, false)));
    // The fade-in may still be running, and must stop before the fade-out starts on the same
    // overlay.
    fadeIn.Dispose();
    if (overlay) co_await overlay->LoadingOut({});
}

// Losing the focus is the sign that the sheet has opened. The overlay is hidden at once, without
// waiting for the routine to leave its loop.
void BasePurchaser::OnAppFocus(bool focused) {
    if (focused || !waitApplicationOutFocus_) return;
    Log::Info("_waitApplicationOutFocus set false");
    waitApplicationOutFocus_ = false;
    if (const Ref<LoadingTransition> overlay = LoadingTransition::Instance()) overlay->Hide();
}

StoreListener::Processing BasePurchaser::ProcessPurchase(const StoreProduct& product) {
    Log::Info("OnPurchaseProcessingResult " + product.title);
    const auto found = pending_.find(product.id);
    if (found == pending_.end()) return Processing::Complete;
    // Moved out because EndPurchase erases the entry, and the action and descriptor are needed
    // after that. With the entry gone first, the action may itself start a purchase of the same
    // product.
    const PendingPurchase purchase = std::move(found->second);
    EndPurchase(product.id);
    if (!purchase.onSuccess) return Processing::Complete;

    Log::Info("_onSuccess.Value.Invoke();");
    // What the action has granted is saved by the handlers below, also when it fails half way.
    Guarded("purchase", purchase.onSuccess);
    OnBuySuccessHandler(purchase.descriptor.key);
    SetPurchasedUser(true);
    LogPurchase(purchase.descriptor, product);
    // Adds the catalogue's dollar price, not the store's local one, so that the sum stays in one
    // currency: products at 2 and 3 dollars bring it from 0 to 5.
    SetKxLtvIap(KxLtvIap() + purchase.descriptor.price);
    return Processing::Complete;
}

void BasePurchaser::OnBuySuccessHandler(int key) {
    onInAppPurchased.Invoke(key);
    Log::Info(fmt::format("OnBuySuccessHandler ShopItemKey:{}", key));
}

void BasePurchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    Log::Info("OnPurchaseFailed " + product.transactionId);
    // That reason answers a second tap, while the first one's sheet is still open.
    if (reason != PurchaseFailure::ExistingPurchasePending) EndPurchase(product.id);
}

// The base treats both kinds of restore alike; the parameter is there for overrides that tell them
// apart.
bool BasePurchaser::RestorePurchase(bool /*isAuto*/) {
    if (!CheckHasPurchasedProductId(kNoAdsKey)) {
        Log::Info("not found no ads");
        return false;
    }
    // The receipt check above has already shown that ProductOf gives a product for this key.
    Log::Info("orvik restore " + ProductOf(kNoAdsKey)->id);
    Kernel::ResolveDirty<AdsManager>()->EnableNoAds();
    return true;
}

bool BasePurchaser::CheckHasPurchasedProductId(int key) const {
    const StoreProduct* product = ProductOf(key);
    return product && product->hasReceipt;
}

bool BasePurchaser::IsItemAvailable(int key) const {
    const StoreProduct* product = ProductOf(key);
    return product && product->availableToPurchase;
}

// Falls back to the catalogue's dollar price while the store has none to offer. With "₫" in
// currencyLast_, a product in VND matches by its symbol, and "₫200,000" is returned as "200,000₫".
std::string BasePurchaser::GetPriceText(int key) const {
    const StoreProduct* product = ProductOf(key);
    if (!product || !product->availableToPurchase) return GetPriceTextSaleOriginal(key, 1);
    const bool signLast = std::ranges::any_of(currencyLast_, [&](const std::string& currency) {
        return currency == product->isoCurrencyCode ||
               currency == PriceTexts::GetCurrencySymbol(product->isoCurrencyCode);
    });
    return signLast ? PriceTexts::MoveAllSc(product->priceText) : product->priceText;
}

std::string BasePurchaser::GetPriceTextDefault(int key) const { return GetPriceTextSaleOriginal(key, 1); }

// Divides to undo the sale: 4.99 at a ratio of 0.5 gives "$9.98". A ratio of zero or less leaves
// the price as it is, which also avoids dividing by zero.
std::string BasePurchaser::GetPriceTextSaleOriginal(int key, float saleRatio) const {
    const StoreProductDescriptor* descriptor = DescriptorOf(key);
    if (!descriptor) return {};
    return PriceTexts::InDollars(saleRatio > 0 ? descriptor->price / saleRatio : descriptor->price);
}

}  // namespace Orvik
