/*
 * Drives the framework through quest counting, property lookup by name and the shared product
 * slots. Quest progress enters through an ad event or FillQuest and is read back from the daily
 * and player saves. The tests that touch saves or the root boot first, while the product slots
 * need no boot.
 */
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "sdk/ads/ads_manager.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using RootViewTest = FrameworkTest;

TEST_F(RootViewTest, ARewardedVideoCountsForItsQuestAfterASecondAndIsSaved) {
    Boot();
    // Quest 0 is filled about a second after this event, so 0.9 seconds is too early and 0.9 + 0.2
    // = 1.1 is enough.
    Kernel::ResolveDirty<AdsManager>()->onVideoRewarded.Invoke();
    RunSeconds(0.9f);
    EXPECT_EQ(DailyData().dailyQuestData[0], 0);

    RunSeconds(0.2f);
    Reboot();
    // Read after a reboot, so these values come from the save; openTimes is 2 because Boot and
    // Reboot count one each.
    EXPECT_EQ(DailyData().dailyQuestData[0], 1);
    EXPECT_EQ(PlayerData().achievementData[0], 1);
    EXPECT_EQ(PlayerData().openTimes, 2);
}

TEST_F(RootViewTest, AFinishedQuestIsAnnouncedOnce) {
    SetGameSetting(R"({"dailyQuestItems": [{"key": 5, "reward": {"parameter": 3}}]})");
    Boot();
    int announcements = 0;
    SubjectController::InGameNotification().Subscribe([&] { ++announcements; });

    BaseFrameworkView::FillQuest(5, 2);
    EXPECT_EQ(announcements, 0);
    BaseFrameworkView::FillQuest(5, 1);
    // The goal of 3 was reached by 2 + 1, so this step announces nothing more, yet the achievement
    // counter still rises to 4.
    BaseFrameworkView::FillQuest(5, 1);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(PlayerData().achievementData[5], 4);
}

TEST_F(RootViewTest, BindingsFindPropertiesByName) {
    Boot();
    EXPECT_EQ(Root().GetProperty("gameState"), &Root().gameState);
    EXPECT_EQ(Root().GetProperty("testEnable"), &RootView::testEnable());
    EXPECT_EQ(Root().GetProperty("pauseMoving"), nullptr);
    EXPECT_EQ(Root().GetPropertyFloat("nothing"), nullptr);
    EXPECT_EQ(Log::CountOf("Error : nothing is not a Property/Field"), 1);

    EXPECT_EQ(&BaseFrameworkView::GetPropertyByName("gold", ReactiveDataEnum::Player), &PlayerData().gold);
    EXPECT_THROW(BaseFrameworkView::GetPropertyByName("gold", ReactiveDataEnum::Wave), NullError);
    EXPECT_THROW(BaseFrameworkView::GetPropertyByName("days", ReactiveDataEnum::Player), CastError);
}

TEST_F(RootViewTest, ASharedProductLiesInItsSlots) {
    const Product product(Quantity::Item, /*amount=*/30, /*index=*/2, 4, 5);
    BaseFrameworkView::SetSharedProduct(product);
    // The index 2 lies before the amount 30, the reverse of the constructor's order.
    EXPECT_THAT(std::span(BaseFrameworkView::SharedData()).first(7), testing::ElementsAre(0, 6, 2, 30, 4, 5, 0));
    EXPECT_EQ(BaseFrameworkView::SharedProduct(), product);
}

}  // namespace
}  // namespace Orvik
