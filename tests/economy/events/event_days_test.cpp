/*
 * Follows limited-time events from their start to their last day: points raise the progress of the
 * running event, milestones pay gold, and a widget and a popup show the same record. The fixture
 * fixes the date and defines two slots of events with their own save files. Tests claim points as
 * products, move the clock or restart, and then read the record, the views and the files. The
 * clock and the settings have to be in place before Boot, which picks the event.
 */
#include "core/events/subject_controller.h"
#include "core/saves/pre_save.h"
#include "core/saves/trade.h"
#include "economy/events/event_views.h"
#include "economy/reward_source_test.h"
#include "engine/storage/save_files.h"
#include "foundation/storage/saved_data.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class EventDaysTest : public RewardSourceTest {
protected:
    static constexpr char kFile[] = "CurrentEventDays.json";

    EventDaysTest() {
        WallClock::Set(DateTime(2027, 1, 10, 12), {});
        SetRemoteDefault("start_level_have_event", "0");
        // An event lists its key, first day, number of days, rewards and name, and the last number
        // of a reward is the progress it needs. Event 7 is running but missing from existEvents,
        // so it must be passed over although it comes first. Frost starts on day 9 and lasts 3
        // days, so it ends as day 12 begins, which is 12 January here.
        SetGameSetting(R"({"existEvents": [0, 1], "events": [
              [7, 1, 300, [["Gold", 9, 1]], "Not allowed"],
              [0, 9, 3, [["Gold", 1, 2], ["Gold", 10, 4]], "Frost"],
              [1, 10, 5, [["Gold", 100, 1], ["Gold", 200, 2], ["Gold", 300, 3]], "Thaw"]],
            "existEvents2": [1], "events2": [[1, 10, 1, [["Gold", 5, 1]], "Special"]]})");
        AddNode("Root", R"({"name": "Widget",
            "components": {"Button": {}, "EventDayManager": {"takeRewardButton": ".", "openButton": "Open"}},
            "children": [{"name": "Open", "components": {"Button": {}}}]})");
        AddPopup(R"({"name": "Event", "components": {"PopupEvent": {"dependencies": [":GenericPopupEventDependency"]},
              "GenericPopupEventDependency": {"rewards": {"container": "Rows", "prefabs": ["Rows/Row"]}},
              "PopupInformEventDependency": {"eventChecks": [0, 1]}},
            "children": [{"name": "Rows", "children": [
              {"name": "Row", "components": {"RewardViewExtended": {"button": "."}, "Button": {}}}]}]})");
    }

    static Product Points(int amount, int slot = 0) { return {Quantity::EventItem, amount, 0, slot}; }
    static EventDayPlayerData& Current() { return Require(StaticDataController::EventIn(0)); }
    static Ref<EventDayManager> Widget() { return Find<EventDayManager>(); }
    // Looks the rows up anew on each call, since their number changes with the event: two for
    // Frost, three for Thaw.
    static std::vector<Ref<RewardViewExtended>> Rows() {
        return NodeNamed("Rows")->GetComponentsInChildren<RewardViewExtended>();
    }
    static std::vector<int> RowAmounts() {
        std::vector<int> amounts;
        for (const Ref<RewardViewExtended>& row : Rows()) amounts.push_back(row->Product().amount);
        return amounts;
    }
};

TEST_F(EventDaysTest, TheFirstAllowedLiveEventRunsUntilItsLastMidnight) {
    Boot();
    EXPECT_EQ(Current().eventName, "Frost");
    EXPECT_EQ(Current().EndTime(), DateTime(2027, 1, 12));
    // Choosing an event does not write a file by itself.
    EXPECT_FALSE(SaveFiles::Exists(kFile));

    PlayerData().Claim(Points(3));
    ComeBackAfterDays(1);
    EXPECT_EQ(Current().progress, 3);
    // This is 12 January. Frost is over and Thaw, which runs for days 10 to 14, takes its place
    // with no progress carried over.
    ComeBackAfterDays(1);
    EXPECT_EQ(Current().eventName, "Thaw");
    EXPECT_EQ(Current().progress, 0);
    // On 15 January Thaw has ended as well and nothing follows, but the file with the last record
    // stays.
    ComeBackAfterDays(3);
    EXPECT_EQ(Widget()->eventBind.Value(), -1);
    EXPECT_TRUE(SaveFiles::Exists(kFile));
}

TEST_F(EventDaysTest, NoEventStartsBelowItsLevel) {
    // Replaces the level 0 set by the fixture, and has to do so before Boot.
    SetRemoteDefault("start_level_have_event", "2");
    Boot();
    PlayerData().Claim(Points(1));
    EXPECT_EQ(Widget()->Data(), nullptr);
    EXPECT_FALSE(SaveFiles::Exists(kFile));
}

TEST_F(EventDaysTest, PointsAreAddedOnceThoughTheyAreSavedAheadAndTheWipeDeletesBothSlots) {
    Boot();
    const auto trade = std::make_shared<Trade>(Product::Free(), Trade::ProductList{Points(3), Points(1, 1)});
    // Writes the points to disk ahead of the claim, so they survive a kill in between. The later
    // Claim must not add them again: the progress is 3 and not 6, and the second slot has 1.
    OrvikDataHelper::PreSave(trade);
    PlayerData().Save();
    trade->Claim();
    KillAtOnce();
    EXPECT_THAT(*SaveFiles::Read(kFile), StartsWith(R"({"eventKey":0,"startEpochDate":9,"activeDays":3,"rewards":[)"));
    EXPECT_EQ(Current().progress, 3);
    EXPECT_EQ(EventDayPlayerData::Load("SpecialEventDays")->progress, 1);

    OrvikExtensions::DeleteData();
    EXPECT_FALSE(SaveFiles::Exists(kFile) || SaveFiles::Exists("SpecialEventDays.json"));
}

TEST_F(EventDaysTest, AStoredRecordIsRepairedAndADamagedOneReplaced) {
    // The first text lacks most fields and holds a foreign path. Its progress is kept, the path is
    // replaced by the real one, and claimed gets one entry for each of the two Frost rewards. The
    // second text cannot be read, so a fresh record starts at 0.
    for (const auto& [text, progress] :
         {std::pair(R"({"startEpochDate": 8, "progress": 3, "filePath": "/x/y"})", 3), std::pair("{broken", 0)}) {
        SaveFiles::Write(kFile, text);
        KillAtOnce();
        EXPECT_EQ(Current().progress, progress);
        EXPECT_THAT(Current().claimed, ElementsAre(false, false));
        EXPECT_EQ(Current().filePath, (SaveFiles::Folder() / kFile).string());
    }
}

TEST_F(EventDaysTest, AMilestoneIsPaidOnceAndOnlyWhenReached) {
    Boot();
    // No points have been collected yet, so this tap must not pay anything.
    Click("Widget");
    PlayerData().Claim(Points(3));
    Click("Widget");
    // A second tap, a restart and a tap on the row in the popup all try to take the same milestone
    // again. The gold stays at 1, and the reward of 10 is not due because it needs 4 points.
    Click("Widget");
    KillAtOnce();
    Click("Open");
    Rows().at(0)->button->Click();
    FinishReward();
    EXPECT_EQ(Gold(), 1);
}

TEST_F(EventDaysTest, TheWidgetFollowsThePopupAlsoAfterBeingHidden) {
    Boot();
    PlayerData().Claim(Points(2));
    // Hiding and showing the widget must not cut it off from the record, or it would miss the
    // claim made in the popup below.
    NodeNamed("Widget")->SetActive(false);
    NodeNamed("Widget")->SetActive(true);
    EXPECT_EQ(Widget()->currentState, ProgressState::Ready);

    Click("Open");
    Rows().at(0)->button->Click();
    EXPECT_EQ(Widget()->currentState, ProgressState::InProgress);
}

TEST_F(EventDaysTest, TheRowsAndTheAnnouncementFollowTheCurrentEvent) {
    Boot();
    const Ref<PopupInformEventDependency> announcement = Find<PopupInformEventDependency>("Event");
    EXPECT_TRUE(announcement->ReadyToShow());
    // An event is announced once. Asking a second time gives false until another event takes over.
    EXPECT_FALSE(announcement->ReadyToShow());
    Click("Open");
    EXPECT_THAT(RowAmounts(), ElementsAre(1, 10));

    // The popup is still open when Thaw replaces Frost. Its rows have to be filled with the new
    // rewards, and the second one needs 2 points, so tapping it pays nothing.
    WallClock::Advance(TimeSpan::FromDays(2));
    Widget()->LoadEvent();
    EXPECT_FALSE(SaveFiles::Exists(kFile));
    Rows().at(1)->button->Click();
    FinishReward();
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(RowAmounts(), ElementsAre(100, 200, 300));
    EXPECT_TRUE(announcement->ReadyToShow());
}

TEST_F(EventDaysTest, OfOverlappingDateRangesTheLaterWins) {
    Boot();
    // The clock stands at day 10, which lies within the first two ranges. The second one wins with
    // index 1.
    Load(R"({"name": "Season", "components": {"Label": {}, "IndexBindingTextChange": {"textMesh": "."},
        "EpochDayBindingManager": {"bindings": ["."], "data": [["", [1, 20]], ["", [10, 10]], ["", [11, 30]]]}}})");
    EXPECT_EQ(Text("Season"), "1");
}

}  // namespace
}  // namespace Orvik
