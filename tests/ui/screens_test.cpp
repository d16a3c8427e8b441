/*
 * Switches screens on a booted shell and checks what is current, what is visible and the order of
 * notifications. An instant show does its work within the call; a show with a transition brings in
 * a cover, swaps the screens behind it and takes it away again with input off meanwhile, so those
 * tests wait for the cover or for rest. Later cases cover a screen's automatic popups, location
 * anchors, bindings by screen name and analytics.
 */
#include "binding/actions/base_checkers.h"
#include "core/events/subject_controller.h"
#include "shell_test.h"
#include "ui/screens/location_manager.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreensTest : public ShellTest {
protected:
    // Called by each test rather than from SetUp, so that a test can configure nodes before
    // booting. Recording starts last and leaves the arrival at home out of events.
    void BootAtHome() {
        Boot();
        home = Host().Show<HomeScreen>(true);
        play = Host().Resolve<PlayScreen>();
        Record(SubjectController::ScreenShowed(), "showed");
        Record(SubjectController::ScreenClosed(), "closed");
    }

    static bool IsCovered() { return Find<SlowAnimator>("Cover")->isIn; }
    // The end state of a show: input back on, no transition running and the cover gone.
    static bool IsAtRest() { return Host().IsEventSystemEnable() && !Host().IsInTransition() && !IsCovered(); }

    Ref<BaseScreen> home, play;
};

TEST_F(ScreensTest, AnInstantShowClearsPopupsAndMakesTheScreenCurrentAfterItsHandler) {
    BootAtHome();
    Popup("Red")->Show();
    Record(SubjectController::OnPopupClosed(), "closed");
    SubjectController::NotifyEvent().Subscribe(
        [this] { events.push_back("handler at " + Host().CurrentScreen()->GetNode().name); });

    Host().ShowScreen("PlayScreen", false);
    // The handler still finds HomeScreen current, so PlayScreen takes over after it. Red's removal
    // is missing from the list although popup closes are recorded: clearing popups for a screen
    // sends no close notification.
    EXPECT_THAT(events, ElementsAre("closed HomeScreen", "handler at HomeScreen", "showed PlayScreen"));
    EXPECT_TRUE(Host().isPlayScreen && IsAtRest());
    EXPECT_EQ(Host().GetNode().Child(0), Ref(&play->GetNode()));
    EXPECT_FALSE(IsVisible("HomeScreen") || IsVisible("Red") || IsOn("Layer0"));
}

TEST_F(ScreensTest, ATransitionSwitchesBehindTheCoverWithInputOff) {
    BootAtHome();
    home->Show(true);
    EXPECT_TRUE(IsAtRest()) << "it is current already";

    play->Show(true);
    // The target counts as current from the call on, well before the old screen is closed or
    // hidden.
    EXPECT_EQ(Host().CurrentScreen(), play);
    RunFrames(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(IsVisible("HomeScreen"));

    ASSERT_TRUE(RunUntil(IsCovered));
    EXPECT_THAT(events, ElementsAre("closed HomeScreen", "showed PlayScreen"));
    EXPECT_FALSE(Host().IsEventSystemEnable());
    ASSERT_TRUE(RunUntil(IsAtRest));

    Host().ReopenCurrentScene();
    RunSeconds(kSettle);
    EXPECT_EQ(play->ShowTimes(), 2);
    EXPECT_TRUE(IsAtRest());
}

TEST_F(ScreensTest, ShowingTheCurrentScreenAgainReopensItOnlyWhenInstant) {
    BootAtHome();
    const int shows = home->ShowTimes();
    home->Show(true);
    RunSeconds(kSettle);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(home->ShowTimes(), shows);

    Popup("Red")->Show();
    // An instant show of the current screen runs the full close and show again, which also clears
    // popups; the animated one above did nothing.
    home->Show(false);
    EXPECT_THAT(events, ElementsAre("closed HomeScreen", "showed HomeScreen"));
    EXPECT_EQ(home->ShowTimes(), shows + 1);
    EXPECT_TRUE(IsAtRest() && IsVisible("HomeScreen") && !Popups().AnyPopupShow());
}

TEST_F(ScreensTest, AShowDuringATransitionCancelsIt) {
    BootAtHome();
    play->Show(true);
    RunFrames(5);
    // PlayScreen already counts as current here, so this is a real change back. It was dropped
    // before the switch behind the cover and so isn't in the list.
    home->Show(true);
    EXPECT_FALSE(Host().IsEventSystemEnable());
    RunSeconds(kSettle);
    EXPECT_THAT(events, ElementsAre("closed HomeScreen", "showed HomeScreen"));
    EXPECT_TRUE(IsAtRest() && IsVisible("HomeScreen") && !IsVisible("PlayScreen"));
}

TEST_F(ScreensTest, AScreenThatShowsAnotherFromItsHandlerGivesWay) {
    BootAtHome();
    for (const bool transition : {false, true}) {
        // Take(1) stops the handler after one run, or the show of home inside it could set it off
        // again.
        SubjectController::NotifyEvent().Take(1).Subscribe([this] { home->Show(false); });
        play->Show(transition);
        RunSeconds(kSettle);
        EXPECT_EQ(Host().CurrentScreen(), home);
        EXPECT_TRUE(IsAtRest() && IsVisible("HomeScreen") && !Host().isPlayScreen);
    }
}

TEST_F(ScreensTest, AnUnloadStaysCoveredUntilTheNextShow) {
    BootAtHome();
    Host().IoUnloadScreen([this] { events.emplace_back("unloaded"); }).Subscribe();
    RunSeconds(kSettle);
    EXPECT_TRUE(IsCovered() && !Host().CurrentScreen() && !Host().IsEventSystemEnable());

    // The cover is already in, so the switch happens within the call and no frame has to pass
    // before the check.
    play->Show(true);
    EXPECT_THAT(events, ElementsAre("closed HomeScreen", "unloaded", "showed PlayScreen"));
    EXPECT_TRUE(RunUntil(IsAtRest));
}

TEST_F(ScreensTest, UnknownScreensChangeNothing) {
    BootAtHome();
    EXPECT_FALSE(Host().ShowScreen("Nowhere", true));
    EXPECT_THROW(Host().Resolve(-1), std::out_of_range);
    EXPECT_THROW(Host().Resolve<ShopScreen>(), std::out_of_range);
    EXPECT_TRUE(IsAtRest() && Host().CurrentScreen() == home);
}

TEST_F(ScreensTest, TheWalkWaitsForLoadingAndOpensThePresetPopupBeforeAnyCheck) {
    Configure("PlayScreen", R"({"BaseCheckScript": {}, "PlayScreen": {"customCheckShow": ["."]}})");
    BootAtHome();
    play->SetPreShowPopup("RedPopup");
    play->Show(false);
    // Nothing opens while IsInitialized is false, even with a popup preset.
    EXPECT_FALSE(Popups().AnyPopupShow());

    BaseScreen::IsInitialized() = true;
    home->SetPreShowPopup("GreenPopup");
    home->Show(false);
    EXPECT_EQ(Popups().GetCurrentPopup(), Popup("Green"));
    EXPECT_FALSE(home->GetSomeThingShow());

    // Without show orders the walk falls back to the custom check. Raising its start level to 5
    // makes it decline, and the one popup left to check yields nothing either.
    play->showOrders.clear();
    EXPECT_TRUE(play->GetSomeThingShow()) << "the fallback runs the custom check";
    Find<BaseCheckScript>()->levelStartCheck = 5;
    play->checkShowPopups = {InScreenPopupEnum::Spin};
    EXPECT_FALSE(play->GetSomeThingShow());
}

TEST_F(ScreensTest, APopupsAnchorsAndTopBarWinOverTheScreens) {
    // {0} is the anchor's location and {1} the component that refers to the manager, so one text
    // serves the screen and the popup.
    const char* anchors = R"({"LocationManager": {"locations": ["."]}, "LocationItem": {"locationEnum": "{0}"},
                              "{1}": {"locationManager": "."}})";
    Configure("HomeScreen", Substitute(anchors, "Gold", "HomeScreen"));
    Configure("Red", Substitute(anchors, "Gem", "RedPopup"));
    Configure("Ui", R"({"PlainToggle": {}, "ScreenRoot": {"topBar": ["."]}})");
    BootAtHome();
    EXPECT_FALSE(Host().GetLocation(LocationEnum::Gem));

    Popup("Red")->hasTopBar = true;
    Popup("Red")->Show();
    EXPECT_EQ(Host().GetLocation(LocationEnum::Gem), NodeNamed("Red"));
    // Red has no Gold anchor, so the search goes on to the screen.
    EXPECT_EQ(Host().GetLocation(LocationEnum::Gold), NodeNamed("HomeScreen"));
    EXPECT_TRUE(IsOn("Ui"));
    Popups().CloseCurrentInstant();
    EXPECT_FALSE(IsOn("Ui"));
}

TEST_F(ScreensTest, AnAnchorThatIsNotThereIsNothingToFindAndAnErrorToPlace) {
    Configure("HomeScreen", R"({"LocationManager": {"locations": [null, "."]}, "LocationItem": {"locationEnum": "Gem"},
                                "HomeScreen": {"locationManager": "."}})");
    BootAtHome();
    const Ref<LocationManager> anchors = home->GetLocationManager();
    EXPECT_EQ(anchors->GetLocation(LocationEnum::Gem), NodeNamed("HomeScreen")) << "the empty entry is skipped";
    EXPECT_EQ(Log::CountOf("null in"), 1);

    // Looking up a missing anchor gives an empty reference, while asking for its position throws,
    // so a caller that isn't sure has to look it up first.
    EXPECT_FALSE(anchors->GetLocation(LocationEnum::Star));
    EXPECT_THROW(anchors->GetCanvasPosition(LocationEnum::Star), std::out_of_range);
    EXPECT_THROW(anchors->GetRelativeLocalPosition(LocationEnum::Star, Host().GetNode()), std::out_of_range);
}

TEST_F(ScreensTest, ACurrencyAnchorHidesWhileAPopupOnTopHasItsOwn) {
    Configure("Red", R"({"LocationManager": {"locations": ["."]}, "LocationItem": {"locationEnum": "Gold"},
                         "RedPopup": {"locationManager": "."}})");
    AddNode("Ui",
            R"({"name": "ScreenCoin", "components": {"PopupLocationItemToggle": {"turnOffForDuplicate": true}}})");
    AddNode("Green", R"({"name": "GreenCoin", "components": {"PopupLocationItemToggle":
        {"turnOffForDuplicate": true, "popupLevel2": true, "thisPopup": "#Green"}}})");
    BootAtHome();
    const auto shown = [] {
        return std::pair(NodeNamed("ScreenCoin")->ActiveSelf(), NodeNamed("GreenCoin")->ActiveSelf());
    };

    Popups().ShowPopup(Popup("Green"), 0);
    Popups().ShowPopup(Popup("Blue"), 1);
    EXPECT_EQ(shown(), std::pair(true, true)) << "a popup without anchors changes nothing";
    // Red sits above Green and has a Gold anchor of its own, so both coins hide until it closes.
    Popups().ShowPopup(Popup("Red"), 2);
    EXPECT_EQ(shown(), std::pair(false, false));
    Popups().CloseCurrentInstant();
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST_F(ScreensTest, ABindingFollowsItsScreenByName) {
    AddNode("Ui", R"({"name": "Lamp", "active": false})");
    // The name matches without regard to case. Lamp starts inactive, so its being visible proves
    // that the binding ran.
    Configure("Ui", R"({"ScreenBindingController": {
        "screenBindings": [{"screenName": "HOMEscreen", "onActives": ["Lamp"]}]}})");
    BootAtHome();
    EXPECT_TRUE(IsVisible("Lamp"));
    play->Show(false);
    EXPECT_FALSE(IsVisible("Lamp"));
}

TEST_F(ScreensTest, AnalyticsHearsOfAViewOnlyOnceInARow) {
    BootAtHome();
    Host().CheckLogScreen();
    Host().CheckLogScreen();
    Popup("Green")->skipLog = true;
    Popup("Green")->Show();
    Popup("Red")->Show();
    // The repeated calls add no second entry for home. Green is left out by skipLog, and names are
    // logged in lower case.
    EXPECT_EQ(Log::CountOf("LogScreen homescreen"), 1);
    EXPECT_EQ(Log::CountOf("LogScreen greenpopup"), 0);
    EXPECT_EQ(Log::CountOf("LogScreen redpopup"), 1);
}

}  // namespace
}  // namespace Orvik
