#pragma once

#include <optional>
#include <set>

#include "engine/services/store.h"

namespace Platform {

/// A store that charges nothing. Like a real one it needs the internet, and remembers what was bought for good in a
/// ledger of its own, which a wipe of the game's data leaves alone.
class LocalStore final : public Engine::Store {
public:
    static constexpr char kLedgerFile[] = "local_store.json";

    /// These script it.
    std::optional<Engine::StoreStartFailure> startFailure;
    std::optional<Engine::PurchaseFailure> purchaseFailure;
    std::set<std::string> unavailableProducts;
    float delaySeconds = 0;

    void Initialize(std::vector<Engine::StoreProductDefinition> catalogue,
                    Engine::Ref<Engine::StoreListener> listener) override;
    const std::vector<Engine::StoreProduct>& Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;

    /// Reports a purchase that the app did not just ask for, as a store does with a deferred payment.
    void DeliverUnasked(const std::string& productId);

private:
    void Start(const std::vector<Engine::StoreProductDefinition>& catalogue);
    std::optional<Engine::PurchaseFailure> ObstacleTo(const std::string& productId) const;
    void Offer(const std::string& productId);
    void Sell(const std::string& productId);
    void Fail(const std::string& productId, Engine::PurchaseFailure reason) const;

    Engine::Ref<Engine::StoreListener> listener_;
    std::vector<Engine::StoreProduct> products_;
    /// From the opening of the sheet until its outcome has been reported.
    bool selling_ = false;
};

}  // namespace Platform
