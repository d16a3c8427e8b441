/*
 * Exercises object pools from single items up to the manager that rents effects and generic items
 * by key. An item is rented, given a parameter or callback, and returned by the caller, by its
 * pool or by its own timer, after which the same object is handed out again. Much of the checking
 * is about that reuse: timers, parameters and pending claims from one rental must not leak into
 * the next. Time moves through RunSeconds and RunFrames, so delayed work happens during those
 * calls.
 */
#include "core/events/subject_controller.h"
#include "core/pools/pool_manager.h"
#include "core/pools/world_to_canvas_pool_item.h"
#include "core/saves/reactive_player_data.h"
#include "support/framework/framework_test.h"
#include "ui/placement/canvas_pool_items.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;

// Offers two ways to the same "Item" prefab: the manager configured in SetUp, and a pool built by
// hand over the same shelf. Nodes and configuration are put in place before Boot so that the
// manager finds them when it starts.
class PoolTest : public FrameworkTest {
protected:
    void SetUp() override {
        AddNode("Pools", R"([
            {"name": "Item", "active": false, "components": {"GenericPoolItem": {"index": 5}}},
            {"name": "Spark", "active": false, "components": {"EffectView": {"destroyAfter": 2}}},
            {"name": "Shelf", "position": [100, 0]}])");
        Configure("Pools", R"({"PoolManager": {"effectDescriptors": [{"key": 3, "prefab": "Spark"}],
                                               "genericPoolItem": {"container": "Shelf", "prefabs": ["Item"]}}})");
        Boot();
        shelf = NodeNamed("Shelf");
        pool.emplace(Find<GenericPoolItem>("Item"), shelf);
    }

    static PoolManager& Manager() { return BaseFrameworkView::PoolManager(); }

    Ref<Node> shelf;
    std::optional<Pool<GenericPoolItem>> pool;
};

TEST_F(PoolTest, HandsOutTheOldestFreeItemAndGrowsOnlyWhenThereIsNone) {
    const auto first = pool->Rent();
    const auto second = pool->Rent();
    first->SetParameter(PointParameter(1, 2));
    pool->ReturnAll();
    EXPECT_TRUE(first->IsUnused());

    // Three values meet two free items, so both are reused in order and one more is made: the
    // second gets 8, and the shelf ends with 3 children.
    pool->Populate(std::vector{7, 8, 9}, [](GenericPoolItem& item, int, int value) { item.index = value; });
    EXPECT_THAT(pool->ActiveItems, ElementsAre(first, second, ::testing::_));
    EXPECT_EQ(second->index, 8);
    // The parameter set during the earlier rental is gone once the item is rented again.
    EXPECT_FALSE(first->Parameter());
    EXPECT_EQ(shelf->ChildCount(), 3);
}

TEST_F(PoolTest, PlacesItemsAsAskedUnlessTheyHaveAPlaceOfTheirOwn) {
    // The shelf stands at x = 100, so a local x of 1 becomes 101 in the world; RentWorld takes the
    // same vector as it is.
    EXPECT_EQ(pool->Rent(shelf, {1, 2, 0})->GetNode().Position(), Vec3(101, 2, 0));
    EXPECT_EQ(pool->RentWorld(shelf, {1, 2, 0})->GetNode().Position(), Vec3(1, 2, 0));
    // The callback runs before placement, which lets the item decline the position it was offered
    // and stay at the shelf's origin.
    const auto pinned = pool->Rent2(shelf, {1, 2, 0}, [](PoolItem& item) { item.overridePosition = true; });
    EXPECT_EQ(pinned->GetNode().Position(), Vec3(100, 0, 0));
}

TEST_F(PoolTest, AReturnCallbackMayReturnEverything) {
    std::vector<int> keys;
    SubjectController::OnPointParameterCallBack().Subscribe([&](const PointParameter& callBack) {
        keys.push_back(callBack.enumValue);
        // Returning from inside a return callback re-enters ReturnAll while the outer call is
        // still going through the items, so the pool must cope with its list shrinking under it.
        pool->ReturnAll();
    });
    for (const int key : {1, 2, 3}) pool->Rent()->SetReturnCallBack(key, 0, 0, 0, 0);
    (*pool)[0]->OverrideCallbackValue(9, 0);

    pool->ReturnAll();
    // Items go back from last to first, and the first one reports its own key 1 and then the
    // override 9. No key appears twice despite the nested calls.
    EXPECT_THAT(keys, ElementsAre(3, 2, 1, 9));
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolTest, ItemsAndPoolsMayOutliveEachOther) {
    // The node is destroyed behind the pool's back; ReturnAll has to get past the dead entry and
    // Rent still has to deliver.
    pool->Rent()->GetNode().Destroy();
    RunFrames();
    pool->ReturnAll();
    const auto orphan = pool->Rent();

    pool.reset();
    // With its pool gone, a returned item has nowhere to rest, so its node is destroyed and the
    // reference turns empty after the frames run.
    orphan->Return();
    RunFrames();
    EXPECT_FALSE(orphan);
}

TEST_F(PoolTest, ACollectionSkipsPoolsThatAreNotMadeAndRefusesBadKeys) {
    PoolCollection<GenericPoolItem> pools;
    // No prefab is given here, so no pool is made for 3, and the calls over the whole collection
    // must step over it.
    pools.LazyInit(3, 0);
    pools.LazyInit(40, 2, pool->Prefab());
    const auto item = pools.RentDict(40);
    EXPECT_THAT(pools.GetActives(), ElementsAre(item));
    pools.ReturnAll();
    EXPECT_EQ(pools.CountAll(), 0);

    // An unregistered key, a pool that was not made and the same item listed twice fail with three
    // different errors.
    EXPECT_THROW(pools.RentDict(41), std::out_of_range);
    EXPECT_THROW(pools.Rent(0), NullError);
    EXPECT_THROW(pools.DoInit({item, item}, 0, true), std::invalid_argument);
}

TEST_F(PoolTest, AnEffectRestsForASecondAndItsTimerBelongsToOneRental) {
    const auto effect = Manager().RentFx(3);
    effect->Return();
    RunSeconds(0.5f);
    // Half a second after its return the effect is still resting, so another one is handed out; at
    // 1.5 seconds it is free again.
    EXPECT_NE(Manager().RentFx(3), effect);
    RunSeconds(1);
    ASSERT_EQ(Manager().RentFx(3), effect);

    // The first rental's 2-second timer would end at 2 seconds. The second rental began at 1.5, so
    // the effect must be active at 2.5 and gone by 3.6.
    RunSeconds(1);
    EXPECT_TRUE(effect->Active());
    RunSeconds(1.1f);
    EXPECT_FALSE(effect->Active());
}

TEST_F(PoolTest, TheManagerRentsByKeyAtOnceOrLater) {
    for (const IntFloat request : {IntFloat{-1, -1}, IntFloat{3, -1}, IntFloat{3, 0}})
        Manager().RentFx(request, Vec3(0), shelf, false);
    // Key -1 rents nothing. Of the two requests for key 3, one is served at once and the other
    // only when frames run.
    EXPECT_EQ(Manager().effects.Count(3), 1);
    RunFrames();
    EXPECT_EQ(Manager().effects.Count(3), 2);

    EXPECT_EQ(Manager().RentGeneric(5)->GetNode().Parent(), shelf);
    // 5 is the index of the one configured prefab; an index without a prefab gives an empty
    // reference instead of throwing.
    EXPECT_FALSE(Manager().RentGeneric(0));
}

TEST_F(PoolTest, ACoolDownSlotFiresOncePerPeriod) {
    int fired = 0;
    StartInterval(0, [&] { fired += Manager().CoolDownValidAndFill(2, 0.5f); });
    RunSeconds(1.3f);
    // Periods of 0.5 end at about 0.5 and 1.0 within 1.3 seconds. A slot that were ready at the
    // start would have fired three times.
    EXPECT_EQ(fired, 2);
}

TEST_F(PoolTest, ACanvasItemClaimsItsParameterUnlessItIsReturnedFirst) {
    const Ref<Node> coin = Load(R"({"name": "Coin", "active": false, "components": {
        "WorldToCanvasPoolItem": {"handlers": ["."], "delayAction": 0.5},
        "ParamaterHandler_ClaimProduct": {"product": {"quantity": "Gold"}}}})");
    Pool<WorldToCanvasPoolItem> coins(coin->GetComponent<WorldToCanvasPoolItem>(), shelf);
    // Returned before its 0.5-second delay has passed, this rental adds nothing, so the gold comes
    // from the next one alone.
    coins.Rent()->Return();
    coins.Rent()->SetParameter(PointParameter(0, 0, 7));
    RunSeconds(1);
    EXPECT_EQ(PlayerData().gold.Value(), 7);
}

TEST_F(PoolTest, ACanvasItemThatWaitsForItsAnimationClaimsWhenItEndsAndOnlyForItsRental) {
    const Ref<Node> coin = Load(R"({"name": "Coin", "active": false, "components": {
        "WorldToCanvasPoolItem": {"handlers": ["."], "anims": ["."], "animateOnRent": true,
            "startActionWhen": "WhenFinishAnim"},
        "RxAnimator": {"scaleIn": {"active": true, "value": [0, 0, 0], "time": 1, "ease": "Linear"}},
        "ParamaterHandler_ClaimProduct": {"product": {"quantity": "Gold"}}}})");
    Pool<WorldToCanvasPoolItem> coins(coin->GetComponent<WorldToCanvasPoolItem>(), shelf);
    coins.Rent()->SetParameter(PointParameter(0, 0, 7));
    // The linear scale-in lasts 1 second, so at 0.9 nothing is claimed and at 1.1 the 7 has
    // arrived.
    RunSeconds(0.9f);
    EXPECT_EQ(PlayerData().gold.Value(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(PlayerData().gold.Value(), 7);

    const auto early = coins.Rent();
    early->SetParameter(PointParameter(0, 0, 100));
    RunSeconds(0.5f);
    early->Return();
    coins.Rent()->SetParameter(PointParameter(0, 0, 3));
    RunSeconds(2);
    // 7 from the first coin plus 3 from the last; a claim left over from the early coin would have
    // made it 110.
    EXPECT_EQ(PlayerData().gold.Value(), 10) << "the returned coin claims nothing";
}

TEST_F(PoolTest, AMarkReturnsItselfOnlyAfterItsOwnRentalsTime) {
    const Ref<Node> mark = Load(R"({"name": "Mark", "active": false, "components": {
        "BindFromWorldToCanvasComponent": {"returnAfter": 1}}})");
    Pool<BindFromWorldToCanvasComponent> marks(mark->GetComponent<BindFromWorldToCanvasComponent>(), shelf);
    const auto first = marks.Rent();
    RunSeconds(0.6f);
    first->Return();
    const auto second = marks.Rent();
    ASSERT_EQ(first, second);
    // The first rental's timer would end at 1.0 second. Now 1.2 have passed but the second rental
    // is 0.6 old; after 0.5 more it is 1.1 old and returns itself.
    RunSeconds(0.6f);
    EXPECT_FALSE(second->IsUnused()) << "the first rental's timer went with it";
    RunSeconds(0.5f);
    EXPECT_TRUE(second->IsUnused());

    // A returnAfter as short as 0.1 starts no return: the mark is still rented after 2 seconds.
    second->returnAfter = 0.1f;
    const auto kept = marks.Rent();
    RunSeconds(2);
    EXPECT_FALSE(kept->IsUnused());
}

}  // namespace
}  // namespace Orvik
