#pragma once

#include "core/kernel/base_action.h"
#include "core/kernel/base_service.h"
#include "engine/services/store.h"
#include "sdk/store/store_product_descriptor.h"

namespace Orvik {

/// Carries the key of a shop item.
class ShopItemKeyAction : public IntAction {};

/// The in-app purchase service: sells the products of a catalogue by the keys of their shop items. The app never waits
/// for the store; until that has started nothing is available and prices are given in dollars.
class BasePurchaser : public BaseService, public StoreListener {
public:
    /// The shop item that removes the ads.
    static constexpr int kNoAdsKey = 0;

    /// Restores the removal of ads as soon as the store has started.
    bool autoRestore = false;
    /// How long the loading overlay may cover the wait for the store's sheet; below 1 it is not used.
    float timeWaitStore = 10;

    /// After each purchase that was granted.
    ShopItemKeyAction onInAppPurchased;
    /// Once, when the store has started.
    BaseAction<> onInitializedSuccess;

    static bool PurchasedUser();
    static void SetPurchasedUser(bool purchased);
    /// What this install has spent, in US dollars.
    static float KxLtvIap();
    static void SetKxLtvIap(float value);

    virtual const std::vector<StoreProductDescriptor>& StoreProductDescriptors() const = 0;

    /// The store has started.
    bool IsInitialized() const;
    /// A purchase has been started in this run.
    bool IsBuy() const { return isBuy_; }

    /// `onSuccess` runs once, if and when the store reports this product as bought.
    void Buy(int key, Action onSuccess);
    /// Removes the ads when the store holds a receipt for that.
    virtual bool RestorePurchase(bool isAuto);
    bool CheckHasPurchasedProductId(int key) const;
    virtual bool IsItemAvailable(int key) const;

    /// The price texts are empty for a key that is not in the catalogue.
    virtual std::string GetPriceText(int key) const;
    virtual std::string GetPriceTextDefault(int key) const;
    /// The price before a sale that brought it down to `saleRatio` of that.
    std::string GetPriceTextSaleOriginal(int key, float saleRatio) const;

    void OnInitialized() override;
    void OnInitializeFailed(StoreStartFailure reason, const std::string& message) override;
    Processing ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

protected:
    void Register() override;
    void OnAppFocus(bool focused) override;

    virtual void OnInitializedSuccessfully() {}

private:
    struct PendingPurchase {
        StoreProductDescriptor descriptor;
        Action onSuccess;
    };

    const StoreProductDescriptor* DescriptorOf(int key) const;
    const StoreProduct* ProductOf(int key) const;

    void InitializePurchasing();
    Routine ReloadWhenOnline();

    void BuyProductId(const std::string& productId);
    void EndPurchase(const std::string& productId);
    void OnBuySuccessHandler(int key);
    Routine WaitForApplicationFocus();

    /// By the store's product id, so that a second tap cannot cost the player a purchase that is under way.
    std::map<std::string, PendingPurchase> pending_;
    /// The currencies, by code or by sign, whose sign follows the amount.
    std::vector<std::string> currencyLast_ = {"₫"};
    Subscription sheetWait_;
    int tried_ = 0;
    bool isBuy_ = false;
    bool waitApplicationOutFocus_ = false;

    ENGINE_TYPE(BasePurchaser, BaseService, (autoRestore, timeWaitStore, currencyLast_))
};

/// A purchase service with a catalogue of its own.
class Purchaser : public BasePurchaser {
public:
    std::vector<StoreProductDescriptor> storeProductDescriptors;

    const TypeInfo& GetThisType() const override { return TypeOf<BasePurchaser>(); }
    const std::vector<StoreProductDescriptor>& StoreProductDescriptors() const override {
        return storeProductDescriptors;
    }

    ENGINE_TYPE(Purchaser, BasePurchaser, (storeProductDescriptors))
};

}  // namespace Orvik
