/*
 * Sells test products through an overlay sheet and keeps a ledger of the sales in a save file.
 * Initialize leads to Start, which builds products_ from the catalogue and the ledger;
 * InitiatePurchase leads to Offer, whose sheet ends in Sell or Fail. DeliverUnasked goes straight
 * to Sell. Outcomes go to the listener given to Initialize, and nothing can be sold until Start
 * has filled products_.
 */
#include "platform/local/local_store.h"

#include "engine/core.h"
#include "engine/device/system.h"
#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/storage/save_files.h"

namespace Platform {

using namespace Engine;

// Ties a product to the transaction that last bought it; Sell keeps at most one for each product.
struct StoreReceipt {
    std::string productId;
    std::string transactionId;

    ENGINE_RECORD(StoreReceipt, (productId, transactionId))
};

struct StoreLedger {
    // Counts each sale, consumables included, so that a new transaction number does not repeat an
    // old one.
    int transactions = 0;
    /// Of everything but consumables.
    std::vector<StoreReceipt> receipts;

    static StoreLedger Load() { return SaveFiles::Load<StoreLedger>(LocalStore::kLedgerFile).value_or(StoreLedger()); }

    ENGINE_RECORD(StoreLedger, (transactions, receipts))
};

ENGINE_REGISTER(StoreReceipt, StoreLedger);

namespace {

constexpr char kBuy[] = "Buy";
constexpr char kNotice[] = "Test purchase, nothing is charged";

StoreProduct ListingOf(const StoreProductDefinition& definition, const StoreLedger& ledger) {
    StoreProduct product;
    product.id = definition.id;
    product.type = definition.type;
    product.title = definition.title.empty() ? definition.id : definition.title;
    product.description = kNotice;
    product.isoCurrencyCode = "USD";
    product.price = definition.price;
    // A price of 1.5 becomes $1.50.
    product.priceText = fmt::format("${:.2f}", definition.price);

    // A receipt in the ledger marks the product as owned, even if it was bought in an earlier
    // session.
    const auto receipt = std::ranges::find(ledger.receipts, definition.id, &StoreReceipt::productId);
    product.hasReceipt = receipt != ledger.receipts.end();
    if (product.hasReceipt) product.transactionId = receipt->transactionId;
    return product;
}

}  // namespace

void LocalStore::Initialize(std::vector<StoreProductDefinition> catalogue, Ref<StoreListener> listener) {
    listener_ = std::move(listener);
    Services::Post(std::bind_front(&LocalStore::Start, this, std::move(catalogue)), delaySeconds);
}

void LocalStore::Start(const std::vector<StoreProductDefinition>& catalogue) {
    if (!listener_) return;
    // A scripted failure comes before the check for a connection, and either one leaves products_
    // as it was.
    if (startFailure) return listener_->OnInitializeFailed(*startFailure, "The store is down");
    if (!System::IsOnline()) {
        return listener_->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable, "The device is offline");
    }

    const StoreLedger ledger = StoreLedger::Load();
    products_.clear();
    for (const StoreProductDefinition& definition : catalogue) {
        products_.push_back(ListingOf(definition, ledger));
        products_.back().availableToPurchase = !unavailableProducts.contains(definition.id);
    }
    listener_->OnInitialized();
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    Services::Post(std::bind_front(&LocalStore::Offer, this, productId), delaySeconds);
}

void LocalStore::DeliverUnasked(const std::string& productId) {
    // Skips Offer and with it the checks in ObstacleTo; a product that is not listed is dropped by
    // Sell without a report.
    Services::Post(std::bind_front(&LocalStore::Sell, this, productId), delaySeconds);
}

// The first obstacle found is the one reported: with no sheet open and no scripted failure, an
// unknown product asked for while offline gives PurchasingUnavailable, not ProductUnavailable.
std::optional<PurchaseFailure> LocalStore::ObstacleTo(const std::string& productId) const {
    if (selling_) return PurchaseFailure::ExistingPurchasePending;
    if (purchaseFailure) return purchaseFailure;
    if (!System::IsOnline()) return PurchaseFailure::PurchasingUnavailable;
    const StoreProduct* product = FindProduct(productId);
    if (!product || !product->availableToPurchase) return PurchaseFailure::ProductUnavailable;
    return std::nullopt;
}

void LocalStore::Offer(const std::string& productId) {
    if (const auto obstacle = ObstacleTo(productId)) return Fail(productId, *obstacle);

    const auto onClosed = [this, productId](const std::string& choice) {
        // Cleared on both paths, so that a cancelled sheet does not block the next offer.
        selling_ = false;
        if (choice != kBuy) return Fail(productId, PurchaseFailure::UserCancelled);
        Sell(productId);
    };
    // Not null here, because ObstacleTo refuses a product it cannot find.
    const StoreProduct& product = *FindProduct(productId);
    selling_ = Overlay::Open({.kind = "store",
                              .picture = "home/shop",
                              .title = product.title,
                              .body = kNotice,
                              .choices = {{kBuy, "Buy for " + product.priceText}, {"Close", "Not now"}},
                              .onClosed = onClosed});
    if (!selling_) Fail(productId, PurchaseFailure::PurchasingUnavailable);
}

// The ledger is written in the frame of the report, so that it and the game's saves are committed together.
void LocalStore::Sell(const std::string& productId) {
    const auto product = std::ranges::find(products_, productId, &StoreProduct::id);
    if (product == products_.end() || !listener_) return;

    StoreLedger ledger = StoreLedger::Load();
    // With 41 sales in the ledger, this one becomes TEST-000042.
    product->transactionId = fmt::format("TEST-{:06}", ++ledger.transactions);
    if (product->type != StoreProductType::Consumable) {
        product->hasReceipt = true;
        // An older receipt goes first, so buying twice leaves one receipt with the newer number.
        std::erase_if(ledger.receipts, [&](const StoreReceipt& receipt) { return receipt.productId == productId; });
        ledger.receipts.push_back({productId, product->transactionId});
    }
    SaveFiles::Save(kLedgerFile, ledger);
    // The listener gets a copy and not a reference into products_, which Start rebuilds.
    listener_->ProcessPurchase(StoreProduct(*product));
}

void LocalStore::Fail(const std::string& productId, PurchaseFailure reason) const {
    if (!listener_) return;
    StoreProduct product;
    // A product that is not listed is reported with only its id filled in.
    product.id = productId;
    if (const StoreProduct* listed = FindProduct(productId)) product = *listed;
    listener_->OnPurchaseFailed(product, reason);
}

}  // namespace Platform
