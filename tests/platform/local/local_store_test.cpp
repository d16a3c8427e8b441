/*
 * Buys from the local store through its overlay and compares what its listener was told, in order.
 * Till is that listener: it turns each callback into a line of text, so one list shows both the
 * results and their sequence. Open starts the store with two products and a new Till, so each
 * start begins with an empty list. The tests cover receipts that outlast a wipe and the reasons
 * for which a purchase is refused.
 */
#include "platform/local/local_store.h"

#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "engine/ui/inspect.h"
#include "support/engine/world_test.h"

namespace Platform {

using namespace Engine;

/// Notes what the store reports, and whether its ledger holds the product's receipt at that moment.
class Till : public Component, public StoreListener {
public:
    bool started = false;
    std::vector<std::string> reports;

    void OnInitialized() override { started = true; }
    void OnInitializeFailed(StoreStartFailure reason, const std::string&) override {
        reports.push_back("start failed: " + EnumName(reason));
    }
    Processing ProcessPurchase(const StoreProduct& product) override {
        // Read inside the callback, so it shows whether the receipt was written before the
        // purchase was handed over. A ledger that does not exist yet counts as empty text.
        const bool inLedger =
            SaveFiles::Read(LocalStore::kLedgerFile).value_or("").find(product.transactionId) != std::string::npos;
        reports.push_back(fmt::format("{} {}{}", product.id, product.transactionId, inLedger ? " in the ledger" : ""));
        return Processing::Complete;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override {
        reports.push_back(product.id + " failed: " + EnumName(reason));
    }

    ENGINE_TYPE(Till, Component, ())
};

ENGINE_REGISTER(Till);

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LocalStoreTest : public WorldTest {
protected:
    static LocalStore& Store() { return Services::GetAs<Engine::Store, LocalStore>(); }

    Ref<Till> Open() {
        const Ref<Till> till = Make<Till>();
        Store().Initialize({{"no_ads", StoreProductType::NonConsumable, "No ads", 4.99f}, {"coins"}}, till);
        RunFrames(2);
        return till;
    }

    void Purchase(const std::string& product, std::string_view answer) {
        Store().InitiatePurchase(product);
        // The card needs some frames before its button can be tapped. On a timeout the assertion
        // leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(RunUntil([answer] { return CanTap(answer); })) << answer;
        Tap(answer);
        RunFrames(2);
    }
};

TEST_F(LocalStoreTest, ItsLedgerKeepsWhatWasBoughtForGoodAcrossAWipeOfTheGamesData) {
    Ref<Till> till = Open();
    ASSERT_TRUE(till->started);
    Store().InitiatePurchase("no_ads");
    RunFrames(2);
    EXPECT_EQ(Overlay::Kind(), "store");
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("Test purchase, nothing is charged")));
    Tap("Close");
    RunFrames(2);
    Purchase("coins", "Buy");
    Purchase("no_ads", "Buy");
    // The cancelled attempt uses up no transaction number: coins gets 000001 and no_ads 000002.
    // Only the non-consumable is in the ledger when it is handed over.
    EXPECT_THAT(till->reports,
                ElementsAre("no_ads failed: UserCancelled", "coins TEST-000001", "no_ads TEST-000002 in the ledger"));

    // Wipes the preferences but not the ledger file, which is what the receipt must be restored
    // from.
    Preferences::DeleteAll();
    RunFrames();
    Restart();
    till = Open();
    EXPECT_TRUE(Store().FindProduct("no_ads")->hasReceipt);
    EXPECT_EQ(Store().FindProduct("no_ads")->transactionId, "TEST-000002");
    EXPECT_FALSE(Store().FindProduct("coins")->hasReceipt);
    Purchase("coins", "Buy");
    // The new Till hears only of the new purchase, so no_ads is not handed over again, and the
    // numbering goes on after 000002 in spite of the restart.
    EXPECT_THAT(till->reports, ElementsAre("coins TEST-000003"));
}

TEST_F(LocalStoreTest, ItRefusesWhatARealStoreWould) {
    device.SetOnline(false);
    Ref<Till> till = Open();
    EXPECT_THAT(till->reports, ElementsAre("start failed: PurchasingUnavailable"));
    EXPECT_TRUE(Store().Products().empty());

    device.SetOnline(true);
    Store().unavailableProducts = {"coins"};
    till = Open();
    // No frame runs between these calls. The first no_ads stays open and reports nothing, so the
    // second is refused as pending.
    for (const char* product : {"coins", "no_ads", "no_ads"}) Store().InitiatePurchase(product);
    RunFrames(2);
    device.SetOnline(false);
    // The first no_ads is still open, and that is the reason reported even though the device is
    // now offline.
    Store().InitiatePurchase("no_ads");
    RunFrames(2);
    EXPECT_THAT(till->reports, ElementsAre("coins failed: ProductUnavailable", "no_ads failed: ExistingPurchasePending",
                                           "no_ads failed: ExistingPurchasePending"));
}

}  // namespace
}  // namespace Platform
