/*
 * Checks what happens to saved counters when a day or week passes, both over restarts and while
 * the app runs. The clock is set by hand, and the change of day is noticed on loading or by
 * CheckNewDay. It then resets the daily data and advances the day count, gift progress and
 * subscriptions in the player's save. The two files have to agree, or a day would be counted twice
 * or lost.
 */
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "economy/products/shop_price.h"
#include "engine/storage/save_files.h"
#include "foundation/storage/saved_data.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

// Begins at noon on a Monday with one daily and one weekly offer, both limited to 1 and already
// bought.
class RolloverTest : public FrameworkTest {
protected:
    void SetUp() override {
        WallClock::Set(DateTime(2027, 1, 4, 12), {});  // A Monday.
        Boot();
        for (const ShopPrice& price : {daily, weekly}) PlayerData().FillShopPriceStock(price, 1);
        DailyData().Save();
    }

    void RebootAfterDays(int days) {
        RunFrames();
        WallClock::Advance(TimeSpan::FromDays(days));
        Reboot();
    }

    const ShopPrice daily{Product::Free(), {1, StockType::Daily, 1}};
    const ShopPrice weekly{Product::Free(), {1, StockType::Weekly, 1}};
};

TEST_F(RolloverTest, LimitsLastForTheirPeriodOverRestarts) {
    RebootAfterDays(0);
    EXPECT_FALSE(daily.IsInStock());
    EXPECT_EQ(PlayerData().days, 1);

    // Six days on it is Sunday: the daily limit has reset, but the weekly one still shows 1 of 1.
    RebootAfterDays(6);
    EXPECT_TRUE(daily.IsInStock());
    EXPECT_EQ(weekly.GetProgress(), Vec2Int(1, 1));

    RebootAfterDays(1);
    RebootAfterDays(0);
    EXPECT_TRUE(weekly.IsInStock());
    // Days are counted when the app is opened on them, so eight dates passed but the count is 3:
    // Monday, Sunday and Monday.
    EXPECT_EQ(PlayerData().days, 3);
}

TEST_F(RolloverTest, AStockTypeThatNothingCountsIsNotSold) {
    const ShopPrice unknown{Product::Free(), {2, static_cast<StockType>(99), 1}};
    PlayerData().FillShopPriceStock(unknown, 1);
    EXPECT_FALSE(unknown.IsInStock());
    // The purchase was not recorded, so progress is 0 of 1, and yet the offer counts as out of
    // stock.
    EXPECT_EQ(unknown.GetProgress(), Vec2Int(0, 1));
}

TEST_F(RolloverTest, ANewDayIsWrittenCompleteAndCountedInThePlayersFile) {
    ReactivePlayerDailyData::DeleteFile();
    // Without a daily file, loading begins a new day and writes it at once. Both files are then
    // read from disk, which shows that the day count went from 1 to 2 there too.
    ReactivePlayerDailyData::Load();
    const auto daily = FromJson<ReactivePlayerDailyData>(*SaveFiles::Read(ReactivePlayerDailyData::FilePath()));
    EXPECT_EQ(daily->customPropertyList.size(), 10u);
    EXPECT_EQ(ReactivePlayerData::Load().days, 2);
}

TEST_F(RolloverTest, MidnightCountsOnceEvenIfTheAppIsKilledRightAfter) {
    PlayerData().subscription.Set(0, 5);
    PlayerData().dailyGiftChecked = true;
    DailyData().checks = {7};
    WallClock::Advance(TimeSpan::FromDays(1));
    DailyData().CheckNewDay();
    // The reboot lies between two checks on the same date. If the new day had not been saved by
    // then, the second check would take another subscription day and leave 3 instead of 4.
    RebootAfterDays(0);
    DailyData().CheckNewDay();

    EXPECT_EQ(PlayerData().days, 2);
    EXPECT_EQ(PlayerData().subscription[0], 4);
    EXPECT_EQ(PlayerData().dailyGiftProgress, 1);
    EXPECT_TRUE(daily.IsInStock());
    // This list is not part of the daily reset.
    EXPECT_EQ(DailyData().checks, std::vector{7});
}

TEST_F(RolloverTest, AForcedDayIsUsedUpAndClearsValuesInPlace) {
    int seen = 0;
    DailyData().GetCustomProperty(3).Subscribe([&](int value) { seen = value; });
    DailyData().GetCustomProperty(3).Set(9);
    ReactivePlayerDailyData::SetForceNewDay(true);
    // The first check uses up the forced day, so the second finds nothing to do and the count
    // stops at 2.
    DailyData().CheckNewDay();
    DailyData().CheckNewDay();

    // The subscriber hears the 0, so the reset wrote to the existing property; a new object in its
    // place would have left the 9 here.
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(PlayerData().days, 2);
}

TEST_F(RolloverTest, NoFileComesBackAfterAWipe) {
    // Saving is switched off before the files are deleted. Otherwise the Save calls below would
    // write the data still in memory back to disk.
    BaseLoadReactiveData::SetIgnoreSave(true);
    OrvikExtensions::DeleteData();
    PlayerData().Save();
    DailyData().Save();
    BaseFrameworkView::WeeklyData().Save();

    for (const std::string& file :
         {ReactivePlayerData::FilePath(), ReactivePlayerDailyData::FilePath(), ReactivePlayerWeeklyData::FilePath()}) {
        EXPECT_FALSE(SaveFiles::Exists(file)) << file;
    }
}

}  // namespace
}  // namespace Orvik
