#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/services/store_product_type.h"

namespace Engine {

ENGINE_ENUM(StoreStartFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
ENGINE_ENUM(PurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
            PaymentDeclined);

/// A product that the app wants to sell.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    /// For a store that keeps no listing of its own. The price is in US dollars.
    std::string title{};
    float price = 0;
};

/// A product as the store knows it, in the user's language and currency.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    /// Of the latest purchase.
    std::string transactionId;

    std::string title;
    std::string description;
    std::string isoCurrencyCode;
    float price = 0;
    std::string priceText;
};

class StoreListener {
public:
    /// `Complete` tells the store that the app is done with the purchase.
    enum class Processing : int { Complete };

    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
    virtual Processing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

/// In-app billing.
class Store {
public:
    virtual ~Store() = default;

    /// May be tried again after a failure.
    virtual void Initialize(std::vector<StoreProductDefinition> catalogue, Ref<StoreListener> listener) = 0;
    /// Empty until the store has started.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Ends in one call of the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;

    const StoreProduct* FindProduct(const std::string& id) const {
        const auto found = std::ranges::find(Products(), id, &StoreProduct::id);
        return found != Products().end() ? &*found : nullptr;
    }
};

}  // namespace Engine
