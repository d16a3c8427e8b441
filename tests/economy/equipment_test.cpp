/*
 * Taps through a scrolling list of rings and checks what is owned, worn and paid. The fixture
 * boots, gives 120 gold, loads the scene and shows the list, and the tests then tap by screen
 * position, so they also cover which ring a row stands for. The outcome is read from the equipment
 * data that the list and the player data share.
 */
#include "core/saves/reactive_player_data.h"
#include "economy/equipment/equip_handlers.h"
#include "economy/equipment/unlock_equip_manager_dependency.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class EquipmentTest : public FrameworkTest {
protected:
    EquipmentTest() {
        Boot();
        PlayerData().gold.Set(120);
        Scenes::Load("equipment.json");
        list = Find<UnlockEquipManagerDependency>();
        list->OnShow();
        RunFrames(2);
    }

    static PlayerDataEquipData& Rings() { return PlayerData().equipData.at(1); }

    /// `place` counts the five rows on screen from the top.
    void TapRow(int place, float x = 200) {
        Tap({x, 692 - 115.0f * place});
        RunSeconds(0.2f);
    }
    void TapPrice(int place) { TapRow(place, 400); }

    Ref<UnlockEquipManagerDependency> list;
};

TEST_F(EquipmentTest, ARingIsUnlockedOrBoughtAndThenWorn) {
    EXPECT_THAT(Rings().equipped, ElementsAre(0));
    // Ring 2 is still locked, so the tap shows it in the preview but leaves ring 0 on.
    TapRow(2);
    EXPECT_THAT(Rings().equipped, ElementsAre(0));
    EXPECT_EQ(Find<UnlockEquipItem>("Preview")->Index(), 2);
    Shot(std::filesystem::path(testing::TempDir()) / "equipment.png");

    PlayerData().levelProgress.Set(4, 1);
    // The list is shown again so that the row takes up the new progress before it is tapped.
    list->OnShow();
    TapRow(2);
    EXPECT_THAT(Rings().equipped, ElementsAre(2));

    TapPrice(3);
    // The ring costs 50 of the 120 gold. Wearing it takes a separate tap on the row.
    EXPECT_EQ(PlayerData().gold.Value(), 70);
    TapRow(3);
    EXPECT_THAT(Rings().equipped, ElementsAre(3));
    EXPECT_EQ(Find<Label>("Caption")->text, "Wearing ring 3");

    Reboot();
    EXPECT_TRUE(Rings().CheckAvailable(3));
    EXPECT_EQ(PlayerData().gold.Value(), 70);
}

TEST_F(EquipmentTest, ARecycledRowSellsAndEquipsItsOwnRing) {
    Drag({200, 240}, {200, 700});
    // The list coasts on after the drag. Tapping is reliable only once it has come to rest, with
    // ring 11 in the lowest place.
    RunSeconds(2);
    TapRow(4);
    TapPrice(4);
    TapRow(4);
    EXPECT_THAT(Rings().availables, ElementsAre(0, 11));
    EXPECT_THAT(Rings().equipped, ElementsAre(11));
    EXPECT_EQ(Find<UnlockEquipItem>("Preview")->Index(), 11);
}

TEST_F(EquipmentTest, AChoiceMadeElsewhereOnlyMovesTheSelection) {
    list->equipType = EquipType::MultipleEquipped;
    Rings().Add(1);
    Rings().ToggleEquipped(1);
    // The selection follows the data, but must not toggle ring 1 a second time, which would take
    // it off again.
    EXPECT_EQ(list->currentSelectIndex.Value(), 1);
    EXPECT_THAT(Rings().equipped, ElementsAre(0, 1));

    list->selectType = SelectType::Equip;
    // With several rings allowed, tapping one that is worn takes it off, so only ring 1 is left.
    TapRow(0);
    EXPECT_THAT(Rings().equipped, ElementsAre(1));
}

TEST_F(EquipmentTest, ATradeHandlerBuysTheTappedRing) {
    SetShop(R"({"shopItems": [{"price": {"amount": 20, "priceKey": {"key": 9}},
                               "products": [{"quantity": "EquipData", "amount": 1, "index": 1}]}]})");
    // The shop item has to be set before this restart. The scene and the list are loaded again
    // afterwards, because the reference from the fixture belongs to the session before.
    Reboot();
    PlayerData().gold.Set(30);
    Scenes::Load("equipment.json");
    list = Find<UnlockEquipManagerDependency>();
    list->equipType = EquipType::Custom;
    list->baseEquipHandlerScript =
        Load(R"({"components": {"Button": {}, "TradeEquipHandlerScript": {"shopItemView": "."},
        "ShopItemView": {"key": 9, "buyButton": ".", "rewardTypeFlag": "ClaimQuietly"}}})")
            ->GetComponent<BaseEquipHandlerScript>();
    RunFrames(2);

    // The custom type hands the tap to the trade handler. Its view has the same key 9 as the shop
    // item, whose price of 20 turns 30 gold into 10.
    TapRow(1);
    EXPECT_TRUE(Rings().CheckAvailable(1));
    EXPECT_EQ(PlayerData().gold.Value(), 10);
}

}  // namespace
}  // namespace Orvik
