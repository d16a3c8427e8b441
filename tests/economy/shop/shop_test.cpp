/*
 * Builds the shop that the shop tests share and the helpers that place and operate its views. The
 * constructor sets the clock, the store and the catalogue before a test adds nodes and boots. The
 * Add helpers only describe nodes, so they belong before Boot; AnswerStore, ComeBack and TopPopup
 * work on the running app.
 */
#include "economy/shop/shop_test.h"

namespace Orvik {

ShopTest::ShopTest() {
    // A day in the middle of the week lets a test cross midnight without also starting a new week.
    WallClock::Set(DateTime(2027, 1, 6, 12), {});
    Configure("Store", R"({"Purchaser": null, "OrvikPurchaser": {}})");
    // The items are listed in the order of the Key enum. In priceKey the key is followed by a
    // period and the number of sales in it: [1, "Daily", 2] is the spins item, sold twice a day.
    // Inserting an item in the middle would shift the meaning of the enum.
    SetShop(R"({
        "storeProductDescriptors": [
            {"key": 0, "storeProductId": "no_ads", "price": 5, "productType": "NonConsumable"},
            {"key": 3, "storeProductId": "gems", "price": 2}],
        "shopItems": [
            {"price": {"quantity": "IapBuying", "priceKey": [0, "LifeTime", 1]}, "products": [["SystemAction", 1]]},
            {"price": {"quantity": "Gold", "amount": 40, "priceKey": [1, "Daily", 2]}, "products": [["Spin", 3]],
             "adsProducts": [["Spin", 1]], "extraProducts": [["Medal", 7]], "description": "Spins"},
            {"price": {"quantity": "Gold", "amount": 10, "priceKey": [2, "Weekly", 1]}, "products": [["Medal", 1]]},
            {"price": {"quantity": "IapBuying", "priceKey": [3]}, "products": [["Diamond", 10]]},
            {"price": {"quantity": "Gold", "amount": 5, "priceKey": [4]}, "products": [["Diamond", 2]]},
            {"price": {"quantity": "Gold", "amount": 1, "priceKey": [5]}, "products": [["Subscription", 1]]}],
        "offers": [{"key": 4, "ruleEnum": "ActiveAfterTime", "amountTime": -1, "countDownOffer": 60, "delayToShow": 1,
                    "activeWhenScreenShow": true, "displayRate": 2, "bonuses": [["Diamond", 3]]}],
        "subscriptionItems": [{"key": 0, "activeDays": 2, "autoTakeReward": true, "rewards": [["Diamond", 4]]}]})");
}

// Buttons are 80 wide and 100 apart, so a tap cannot hit a neighbour: the first lies at -200, the
// second at -100.
void ShopTest::AddButton(std::string_view parent, std::string_view name) {
    AddNode(parent, Substitute(R"({"name": "{0}", "position": [{1}, 0], "size": [80, 80],
                                   "components": {"Image": {}, "Button": {}}})",
                               name, 100 * buttons_++ - 200));
}

// The fields are pasted directly before "key", which is why each needs its comma. A different
// rewardTypeFlag is set by a later Configure, since this text already contains one.
void ShopTest::AddView(std::string_view parent, std::string_view name, std::string_view type, int key,
                       std::string_view fields) {
    AddButton(parent, name);
    Configure(name, Substitute(R"({"{0}": {{1} "key": {2}, "buyButton": ".", "rewardTypeFlag": "ClaimQuietly"}})", type,
                               fields, key));
}

void ShopTest::AddPopup(std::string_view type, std::string_view fields) {
    AddNode("Popups", Substitute(R"({"name": "{0}", "active": false, "components": {"{0}": {1}}})", type, fields));
}

// A failed ASSERT leaves only this helper, not the calling test, whose next expectations still
// run.
void ShopTest::AnswerStore(std::string_view button) {
    ASSERT_TRUE(RunUntil([&] { return CanTap(button); }));
    Tap(button);
    RunFrames(2);
}

// The clock moves before the reboot so that the new run starts on the later day. With 0 days it is
// a plain restart.
void ShopTest::ComeBack(int days) {
    RunFrames();
    WallClock::Advance(TimeSpan::FromDays(days));
    Reboot();
}

// Yields an empty string when no popup is open, which tests compare with directly.
std::string ShopTest::TopPopup() {
    const Ref<BasePopup> top = Popups().GetCurrentPopup();
    return top ? top->GetNode().name : "";
}

}  // namespace Orvik
