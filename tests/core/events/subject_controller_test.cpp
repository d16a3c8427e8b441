/*
 * Checks two duties of the event bus: posting the refresh events in a fixed order to those already
 * listening, and looking after the subscriptions tied to the current screen. Listeners write down
 * what they hear, and a counting handle shows how many subscriptions are still kept in memory.
 */
#include "core/events/subject_controller.h"

#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;
using EventBusTest = WorldTest;

/// Counts the handles that are still held by someone.
class Counted final : public Activity {
public:
    // The counter belongs to the caller and is kept by reference, so it must outlive every handle.
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }

private:
    int& alive_;
};

// The refresh ends with a badge event whose value is All. The last listener subscribes after that
// and hears nothing, since past events are not repeated for newcomers.
TEST_F(EventBusTest, TheRefreshPostsInItsOrderAndNothingIsReplayed) {
    std::vector<std::string> heard;
    SubjectController::OnAdsItemKeyDataUpdated().Subscribe([&] { heard.emplace_back("ads"); });
    SubjectController::NotifyCustomGameCondition().Subscribe([&] { heard.emplace_back("condition"); });
    SubjectController::CheckDailyQuestCompleteEvent().Subscribe([&] { heard.emplace_back("quests"); });
    SubjectController::NotifyEvent().Subscribe([&](NotifyEnum badge) { heard.push_back(EnumName(badge)); });

    SubjectController::FireEventToUpdateAdsAndQuest();
    SubjectController::NotifyEvent().Subscribe([&] { heard.emplace_back("late"); });
    EXPECT_THAT(heard, ElementsAre("ads", "condition", "quests", "All"));
}

// A thousand handles are added and ended at once. If the group kept ended ones, about a thousand
// would still be alive; the small bound allows for the live one and a few not yet swept out.
// Clearing the group then ends the live handle too.
TEST_F(EventBusTest, TheScreenGroupLetsGoOfEndedHandlesAndEndsTheLiveOnes) {
    int alive = 0;
    const Subscription live(std::make_shared<Counted>(alive));
    SubjectController::AddToScreenChangeDisposable(live);
    for (int handle = 0; handle < 1000; ++handle) {
        SubjectController::AddToScreenChangeDisposable(Subscription(std::make_shared<Counted>(alive))).Dispose();
    }
    EXPECT_LE(alive, 3);

    SubjectController::ClearScreenChangeDisposables();
    EXPECT_FALSE(live.IsActive());
}

}  // namespace
}  // namespace Orvik
